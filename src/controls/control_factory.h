// Creation of the library's controls by their class names ("SN_Ctrl.MyLabel", ...).
#pragma once

#include "controls/snctrlib_global.h"

#include <QStringList>

class QWidget;

namespace sonette {

class SNControl;

// The class names the library answers to, in a fixed order.
SNCTRLIB_EXPORT QStringList control_class_names();

// A new control of that class (names match without regard to letter case), or
// null for a name the library does not know.
SNCTRLIB_EXPORT SNControl* create_control(QStringView class_name, QWidget* parent = nullptr);

} // namespace sonette

// The same for a host that opens the library at run time.
extern "C" SNCTRLIB_EXPORT QWidget* snctrl_create_control(const char* class_name, QWidget* parent);
