// Readable GoogleTest output for Qt texts (found by argument lookup).
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toUtf8().toStdString() << '"';
}

inline void PrintTo(QStringView text, std::ostream* os)
{
    PrintTo(text.toString(), os);
}

inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << "{ ";
    for (const QString& text : texts) {
        PrintTo(text, os);
        *os << ' ';
    }
    *os << '}';
}
