// TrayIcon through QSystemTrayIcon.
//
// Qt reports no hover over a tray icon. On an XEmbed tray the icon has a
// geometry, and the cursor is polled while the icon is shown: the pointer
// counts as moving over the icon when it is inside that geometry and has
// moved since the last poll, so a resting pointer is not reported again and
// again. On a StatusNotifierItem host the icon has no geometry and reports no
// double click: a click there stands for the pointer coming over the icon.
//
// A single click is held back for the double-click interval, so that the
// first click of a double click never pops up the menu.
#pragma once

#include "platform/tray_icon.h"

#include <QObject>
#include <QPoint>
#include <QSystemTrayIcon>
#include <QTimer>

namespace sonette {

class QtTrayIcon final : public QObject, public TrayIcon {
    Q_OBJECT
public:
    explicit QtTrayIcon(const QIcon& icon, QObject* parent = nullptr);

    void set_listener(Listener* listener) override { m_listener = listener; }
    bool is_shown() const override { return m_icon.isVisible(); }
    void set_shown(bool shown) override;
    void set_tip(const QString& tip) override { m_icon.setToolTip(tip); }

private:
    void activated(QSystemTrayIcon::ActivationReason reason);
    void poll_pointer();
    bool reports_hover() const;

    QSystemTrayIcon m_icon;
    QTimer m_pointer_poll;
    QTimer m_single_click;
    QPoint m_last_pointer;
    Listener* m_listener = nullptr;
};

} // namespace sonette
