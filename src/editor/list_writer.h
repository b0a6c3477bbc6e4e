// Writing the editor's list back to its file.
//
// One entry a line, each ended by CR LF, in the encoding the list was read
// in. An entry that the field reader would not give back as it stands (one
// that holds a comma or a line break, or begins or ends with a blank) is
// written between double quotes, unless it holds a double quote itself; every
// other entry is written as it stands. So a plain load and save reads back
// the same entries; what it changes is left to the README.
#pragma once

#include "editor/editor_list.h"

#include <QByteArray>
#include <QString>

namespace sonette {

[[nodiscard]] QByteArray list_file_content(const EditorList& list, TextEncoding encoding);

struct SaveResult {
    bool ok = true;
    QString error; // for people: the file and the reason, when not ok
};

// Writes the content to a temporary file beside the list and renames it over
// the list (through a symbolic link, over the link's target), so a failed
// save leaves the list as it was. A name that is, or links to, anything but a
// regular file is never replaced.
[[nodiscard]] SaveResult save_list_file(const QString& file_path, const QByteArray& content);

} // namespace sonette
