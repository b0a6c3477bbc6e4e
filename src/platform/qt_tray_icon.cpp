#include "platform/qt_tray_icon.h"

#include <QApplication>
#include <QCursor>
#include <QStyleHints>

namespace sonette {

namespace {
// Often enough that the compact window follows the pointer at once, seldom
// enough to cost nothing; it runs only while the icon is in the tray.
constexpr int kPointerPoll_ms = 200;
} // namespace

QtTrayIcon::QtTrayIcon(const QIcon& icon, QObject* parent) : QObject(parent), m_icon(icon)
{
    m_pointer_poll.setInterval(kPointerPoll_ms);
    m_single_click.setSingleShot(true);
    connect(&m_pointer_poll, &QTimer::timeout, this, &QtTrayIcon::poll_pointer);
    connect(&m_single_click, &QTimer::timeout, this, [this] {
        if (m_listener)
            m_listener->tray_button_released(MouseButton::Left);
    });
    connect(&m_icon, &QSystemTrayIcon::activated, this, &QtTrayIcon::activated);
}

void QtTrayIcon::set_shown(bool shown)
{
    m_icon.setVisible(shown);
    if (!shown) {
        m_pointer_poll.stop();
        m_single_click.stop();
        return;
    }
    m_last_pointer = QCursor::pos();
    m_pointer_poll.start();
}

bool QtTrayIcon::reports_hover() const { return !m_icon.geometry().isEmpty(); }

void QtTrayIcon::poll_pointer()
{
    // An icon gets its geometry once the tray has embedded it; a
    // StatusNotifierItem host never gives one.
    if (!reports_hover())
        return;
    const QPoint pointer = QCursor::pos();
    const bool moved = pointer != m_last_pointer;
    m_last_pointer = pointer;
    if (moved && m_icon.geometry().contains(pointer) && m_listener)
        m_listener->tray_pointer_moved();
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
