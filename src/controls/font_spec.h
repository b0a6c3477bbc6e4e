// The font of a control's inner parts, as its properties describe it.
#pragma once

#include <QString>

namespace sonette {

struct FontSpec {
    QString name;
    double size_points = 9;
    bool italic = false;
    bool bold = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

} // namespace sonette
