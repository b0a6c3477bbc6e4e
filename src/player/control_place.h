// Placing the controls of a window drawn in twips: each extent goes to the
// nearest pixel on its own, as the windows were laid out.
#pragma once

#include "controls/twips.h"

#include <QRect>
#include <QString>

namespace sonette {

inline QRect twips_rect(int left, int top, int width, int height)
{
    return {pixels_from_twips(left), pixels_from_twips(top), pixels_from_twips(width),
            pixels_from_twips(height)};
}

// Names a control for the program and for screen readers, and puts it at
// its place.
template <typename Widget>
Widget* placed(Widget* widget, const char* name, const QString& accessible_name, QRect place)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(accessible_name);
    widget->setGeometry(place);
    return widget;
}

} // namespace sonette
