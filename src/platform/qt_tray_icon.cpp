#include "platform/qt_tray_icon.h"

#include <QApplication>
#include <QStyleHints>

namespace sonette {

namespace {
// The widget in which Qt draws the icon on an XEmbed tray.
bool is_embedded_icon(const QObject* object)
{
    return object->isWidgetType() &&
           qstrcmp(object->metaObject()->className(), "QSystemTrayIconSys") == 0;
}
} // namespace

QtTrayIcon::QtTrayIcon(const QIcon& icon, QObject* parent) : QObject(parent), m_icon(icon)
{
    m_single_click.setSingleShot(true);
    connect(&m_single_click, &QTimer::timeout, this, [this] {
        if (m_listener)
            m_listener->tray_button_released(MouseButton::Left);
    });
    connect(&m_icon, &QSystemTrayIcon::activated, this, &QtTrayIcon::activated);
}

void QtTrayIcon::set_shown(bool shown)
{
    m_icon.setVisible(shown);
    if (shown) {
        qApp->installEventFilter(this);
        return;
    }
    qApp->removeEventFilter(this);
    m_single_click.stop();
}

// An icon has a geometry once an XEmbed tray has embedded it; a
// StatusNotifierItem host never gives one.
bool QtTrayIcon::reports_hover() const { return !m_icon.geometry().isEmpty(); }

bool QtTrayIcon::eventFilter(QObject* watched, QEvent* event)
{
    const bool pointer_event = event->type() == QEvent::Enter || event->type() == QEvent::MouseMove;
    if (pointer_event && m_listener && is_embedded_icon(watched))
        m_listener->tray_pointer_moved();
    return false;
}

void QtTrayIcon::activated(QSystemTrayIcon::ActivationReason reason)
{
    if (!m_listener)
        return;
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        if (!reports_hover()) {
            m_listener->tray_pointer_moved();
            return;
        }
        m_single_click.start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        return;
    case QSystemTrayIcon::DoubleClick:
        m_single_click.stop();
        m_listener->tray_double_clicked();
        return;
    case QSystemTrayIcon::Context: m_listener->tray_button_released(MouseButton::Right); return;
    case QSystemTrayIcon::MiddleClick: m_listener->tray_button_released(MouseButton::Middle); return;
    case QSystemTrayIcon::Unknown: return;
    }
}

} // namespace sonette
