// Reading a small text file of the program directory whole (the tips and the
// help file), decoded as the programs' text files are.
#pragma once

#include <QLoggingCategory>
#include <QString>

namespace sonette {

Q_DECLARE_LOGGING_CATEGORY(lcTextFiles)

struct TextFileRead {
    bool ok = false;
    QString text;  // decoded: UTF-8 when valid, otherwise code page 936
    QString error; // for the log, naming the file, when not ok
};

// Only a regular file is read: a folder has nothing to read, and a pipe or a
// device could block the program for ever. Returns at once in every case.
[[nodiscard]] TextFileRead read_text_file(const QString& path);

} // namespace sonette
