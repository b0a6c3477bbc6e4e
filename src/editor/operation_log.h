// The editor's operation log: lines that are only ever appended, each
// operation a head line with the time of day and one line per entry. The log
// alone tells whether closing must ask first.
#pragma once

#include "platform/clock.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

namespace sonette {

// The texts are translated when used, in the language of the interface.
namespace log_text {
inline QString delete_head() { return QCoreApplication::translate("sonette::OperationLog", "删除选定的文件 -- "); }
inline QString deleted_entry() { return QCoreApplication::translate("sonette::OperationLog", "    --删除文件"); }
inline QString saved_head() { return QCoreApplication::translate("sonette::OperationLog", "以上操作已完成 -- "); }
inline QString add_opened_head() { return QCoreApplication::translate("sonette::OperationLog", "手动添加文件 -- "); }
inline const QString kAddedEntry = QStringLiteral("    --");
inline QString add_closed_head() { return QCoreApplication::translate("sonette::OperationLog", "手动添加完成 -- "); }
inline QString move_head() { return QCoreApplication::translate("sonette::OperationLog", "移动选定的文件 -- "); }
inline const QString kMovedEntry = QStringLiteral("    --");
} // namespace log_text

class OperationLog {
public:
    explicit OperationLog(const Clock& clock) : m_clock(clock) {}

    int count() const { return int(m_lines.size()); }
    const QString& line(int row) const { return m_lines[size_t(row)]; }

    // head + the time of day, 24-hour "HH:mm:ss".
    void append_head(const QString& head);
    // prefix + each name, one line each.
    void append_entries(const QString& prefix, const std::vector<QString>& names);

    // Closing asks first when the log holds something, its last line is not
    // a save, and it holds more than the opening and closing of the add
    // window.
    bool needs_close_question() const;

private:
    const Clock& m_clock;
    std::vector<QString> m_lines;
};

} // namespace sonette
