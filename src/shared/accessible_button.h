// Widgets that act as buttons without being Qt buttons (the strip's caption
// labels, its drawn play image, the copy window's "+" and "-"): what the
// keyboard and assistive tools get from them.
#pragma once

#include <optional>

class QCoreApplication;
class QKeyEvent;
class QPainter;
class QWidget;

namespace sonette {

class ActsAsButton {
public:
    // What a left click on the button does; Space, Enter and the assistive
    // tools' press action call it.
    virtual void activate() = 0;
    // A button that shows an on/off state (single-track repeat) is
    // checkable: its state; nothing for a plain push button. Qt shows a
    // checkable button as a check box, and so does this.
    virtual std::optional<bool> checked() const { return std::nullopt; }
    // A push button whose pressed look shows a state of the player (the
    // play button while it plays) is pressed in meanwhile.
    virtual bool pressed_in() const { return false; }
    // A handle the window is dragged by has nothing to press; the arrow keys
    // move the window instead. (Still a button to assistive tools: Qt's
    // bridge shows a grip as a control of unknown kind.)
    virtual bool is_drag_handle() const { return false; }

protected:
    virtual ~ActsAsButton() = default;
};

// Makes Qt ask for the interfaces of such widgets; every one calls it when it
// is made, only the first call installs the factory.
void install_button_accessibility();

// Space, Return and Enter activate a focused button; a held key acts once
// (its repeats are no activation).
bool is_activation_key(const QKeyEvent& event);

// Tells assistive tools that a button's checked or pressed-in state changed.
void report_state_changed(QWidget* button);

// The focus mark of a button the keyboard is on, drawn over its face.
void paint_focus_mark(QWidget& button, QPainter& painter);

// Qt's own buttons take Space everywhere but Enter only in dialogs: from
// then on Enter presses the focused button of every window of the program
// (push buttons, picture buttons, check boxes) as Space does.
void let_enter_press_buttons(QCoreApplication& application);

} // namespace sonette
