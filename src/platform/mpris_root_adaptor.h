// The org.mpris.MediaPlayer2 interface: who the player is and how to end it.
#pragma once

#include "platform/media_control.h"

#include <QDBusAbstractAdaptor>
#include <QStringList>

namespace sonette {

class MprisRootAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ can_quit)
    Q_PROPERTY(bool CanRaise READ can_raise)
    Q_PROPERTY(bool HasTrackList READ has_track_list)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktop_entry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supported_uri_schemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supported_mime_types)

public:
    // `service` is the object registered on the bus; it owns the adaptor.
    MprisRootAdaptor(QObject* service, MediaControl& control);

    bool can_quit() const { return true; }
    bool can_raise() const { return true; }
    bool has_track_list() const { return true; }
    QString identity() const;
    QString desktop_entry() const;
    QStringList supported_uri_schemes() const;
    QStringList supported_mime_types() const;

public Q_SLOTS:
    // The strip back from the tray, or above the other windows.
    void Raise();
    void Quit();

private:
    MediaControl& m_control;
};

} // namespace sonette
