// The player's identity on the desktop media interface and its quit command.
#include "platform/mpris_root_adaptor.h"

#include <QMetaObject>

namespace sonette {

MprisRootAdaptor::MprisRootAdaptor(QObject* service, MediaControl& control)
    : QDBusAbstractAdaptor(service)
    , m_control(control)
{
}

QString MprisRootAdaptor::identity() const { return QStringLiteral("Sonette"); }

QString MprisRootAdaptor::desktop_entry() const { return QStringLiteral("sonette"); }

QStringList MprisRootAdaptor::supported_uri_schemes() const { return {QStringLiteral("file")}; }

QStringList MprisRootAdaptor::supported_mime_types() const { return m_control.media_types(); }

void MprisRootAdaptor::Raise() { m_control.raise(); }

void MprisRootAdaptor::Quit()
{
    // Quitting ends the process at once; deferring it lets the reply to
    // this call leave first, so the caller sees success, not a lost peer.
    QMetaObject::invokeMethod(this, [this] { m_control.quit(); }, Qt::QueuedConnection);
}

} // namespace sonette
