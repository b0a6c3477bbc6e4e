#include "editor/operation_log.h"

#include <QCoreApplication>

#include <algorithm>

namespace sonette {

void OperationLog::append_head(const QString& head)
{
    m_lines.push_back(head + m_clock.now().toString(QStringLiteral("HH:mm:ss")));
}

void OperationLog::append_entries(const QString& prefix, const std::vector<QString>& names)
{
    m_lines.reserve(m_lines.size() + names.size());
    for (const QString& name : names)
        m_lines.push_back(prefix + name);
}

bool OperationLog::needs_close_question() const
{
    if (m_lines.empty())
        return false;
    if (m_lines.back().startsWith(QCoreApplication::translate("sonette::OperationLog", "以上操作已完成")))
        return false;
    const bool only_manual_add = std::all_of(m_lines.begin(), m_lines.end(), [](const QString& l) {
        return l.startsWith(QCoreApplication::translate("sonette::OperationLog", "手动添加"));
    });
    return !only_manual_add;
}

} // namespace sonette
