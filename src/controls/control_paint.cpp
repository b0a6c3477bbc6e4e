// Drawing helpers of the controls.
#include "controls/control_paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <array>

namespace sonette {

QFont to_qfont(const FontSpec& spec)
{
    QFont font(spec.name);
    if (spec.size_points > 0)
        font.setPointSizeF(spec.size_points);
    font.setItalic(spec.italic);
    font.setBold(spec.bold);
    return font;
}

namespace {

QImage make_block_picture()
{
    QImage picture(37, 13, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // Segments of 8, 9, 9 and 8 columns with a clear column between them.
    struct Segment {
        int left;
        int width;
        QRgb colour;
    };
    constexpr std::array<Segment, 4> segments{{
        {0, 8, 0xFFB4F0B4},
        {9, 9, 0xFF78D878},
        {19, 9, 0xFF38B838},
        {29, 8, 0xFF108C10},
    }};
    QPainter painter(&picture);
    for (const Segment& segment : segments)
        painter.fillRect(segment.left, 0, segment.width, picture.height(), QColor::fromRgba(segment.colour));
    return picture;
}

QImage make_fill_picture()
{
    QImage picture(205, 18, QImage::Format_RGB32);
    QLinearGradient gradient(0, 0, picture.width() - 1, 0);
    gradient.setColorAt(0, QColor::fromRgba(kFillLeftColour));
    gradient.setColorAt(1, QColor::fromRgba(kFillRightColour));
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), gradient);
    return picture;
}

} // namespace

const QImage& progress_block_picture()
{
    static const QImage picture = make_block_picture();
    return picture;
}

const QImage& value_fill_picture()
{
    static const QImage picture = make_fill_picture();
    return picture;
}

} // namespace sonette
