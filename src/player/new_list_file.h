// Writing a new list file in the program directory, whole or not at all.
#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>

namespace sonette {

struct NewListFile {
    QString name;  // relative to the program directory; empty when nothing was written
    QString path;  // the file written, or the one that could not be written
    QString error; // the reason for people, when nothing was written

    bool is_written() const { return error.isEmpty(); }
};

// Writes content to a hidden temporary file in program_dir and moves it into
// place under the name new_listname gives, only once it is complete; an
// existing file is never replaced (when another program takes that name
// meanwhile, the next name is taken). On failure (a read-only directory, a
// full disk) no file is left behind and error says why. Safe on any thread.
[[nodiscard]] NewListFile write_new_list(const QString& program_dir, QDate today,
                                         QByteArrayView content);

} // namespace sonette
