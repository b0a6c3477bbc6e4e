#include "player/player_icon.h"

#include <QImage>
#include <QPixmap>
#include <QLoggingCategory>

namespace sonette {

Q_LOGGING_CATEGORY(lcIcon, "sonette.icon")


// resources (SONETTE_ICON_SIZES in the top CMakeLists.txt).
QIcon player_icon()
{
    QIcon icon;
    for (const char* size : {"16", "22", "24", "32", "48", "64", "128", "256"}) {
        const QString file = QStringLiteral(":/sonette/icons/%1.png").arg(QLatin1String(size));
        // Read now, not when a window first needs the icon: reading loads
        // the image format plugins, and the program chooses when that
        // happens (see main.cpp).
        const QImage image(file, "PNG");
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
        else
            qCWarning(lcIcon, "%s: missing from the program's resources or not a PNG",
                      qPrintable(file));
    }
    return icon;
}

} // namespace sonette
