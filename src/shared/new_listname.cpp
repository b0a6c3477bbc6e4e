#include "shared/new_listname.h"

#include <QDir>
#include <QFileInfo>

namespace sonette {

namespace {
// Year-month-day without leading zeros: never a "/", which a file name
// cannot hold.
QString date_text(QDate day)
{
    return QStringLiteral("%1-%2-%3").arg(day.year()).arg(day.month()).arg(day.day());
}
} // namespace

QString new_listname(const QString& program_dir, QDate today)
{
    const QDir dir(program_dir);
    const QString prefix = QStringLiteral("Playlist - ") + date_text(today) + QStringLiteral(" - ");
    for (int n = 0;; ++n) {
        const QString candidate = prefix + QString::number(n) + QStringLiteral(".lst");
        if (!QFileInfo::exists(dir.filePath(candidate)))
            return candidate;
    }
}

} // namespace sonette
