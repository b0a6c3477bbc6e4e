// A TrayIcon that keeps its state and lets a test play the pointer's part.
#pragma once

#include "platform/tray_icon.h"

namespace sonette {

class FakeTrayIcon final : public TrayIcon {
public:
    void set_listener(Listener* listener) override { m_listener = listener; }
    bool is_shown() const override { return shown; }
    void set_shown(bool value) override { shown = value; }
    void set_tip(const QString& text) override { tip = text; }

    void move_pointer_over() { m_listener->tray_pointer_moved(); }
    void release(MouseButton button) { m_listener->tray_button_released(button); }
    void double_click() { m_listener->tray_double_clicked(); }

    bool shown = false;
    QString tip;

private:
    Listener* m_listener = nullptr;
};

} // namespace sonette
