// What assistive tools see of the six controls: each is drawn by the library
// (or built of inner widgets that are its own business), so each brings an
// accessible interface of its own with the role it plays (a text, a button,
// a progress bar, a busy indicator, a separator) and its caption or value.
#pragma once

class QObject;

namespace sonette {

// Makes Qt ask the library for the interfaces of its controls. Every control
// calls it when it is made; the first call installs the factory, later calls
// do nothing.
void install_control_accessibility();

// Tells assistive tools that a control's caption or value changed; nothing
// when no tool listens.
void report_name_changed(QObject* control);
void report_value_changed(QObject* control, double value);

} // namespace sonette
