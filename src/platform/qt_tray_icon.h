// TrayIcon through QSystemTrayIcon.
//
// Qt reports no hover over a tray icon. On an XEmbed tray Qt draws the icon
// in a widget of its own, embedded in the tray, and the pointer's moves over
// it arrive as mouse events of that widget: an event filter sees them while
// the icon is shown, so nothing polls. On a StatusNotifierItem host the icon
// is drawn by the host and reports no hover and no double click: a click
// there stands for the pointer coming over the icon.
//
// A single click is held back for the double-click interval, so that the
// first click of a double click never pops up the menu.
#pragma once

#include "platform/tray_icon.h"

#include <QObject>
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activated(QSystemTrayIcon::ActivationReason reason);
    bool reports_hover() const;

    QSystemTrayIcon m_icon;
    QTimer m_single_click;
    Listener* m_listener = nullptr;
};

} // namespace sonette
