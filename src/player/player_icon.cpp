#include "player/player_icon.h"

#include <QFile>
#include <QLoggingCategory>

namespace sonette {

Q_LOGGING_CATEGORY(lcIcon, "sonette.icon")


// resources (SONETTE_ICON_SIZES in the top CMakeLists.txt).
QIcon player_icon()
{
    QIcon icon;
    for (const char* size : {"16", "22", "24", "32", "48", "64", "128", "256"}) {
        const QString file = QStringLiteral(":/sonette/icons/%1.png").arg(QLatin1String(size));
        if (QFile::exists(file))
            icon.addFile(file);
        else
            qCWarning(lcIcon, "%s: missing from the program's resources", qPrintable(file));
    }
    return icon;
}

} // namespace sonette
