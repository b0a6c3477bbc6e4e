// Rendering of the controls at known sizes: pixels that show the behaviour
// (the shadow's offset, the block's right edge, the fill's width, the etched
// rule), with every picture written out for a person to look at.
#include "controls/MyComBut.h"
#include "controls/MyLabel.h"
#include "controls/MyLine.h"
#include "controls/MyProgressBar.h"
#include "controls/MyValue.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace sonette {
namespace {

QImage render(QWidget& control, const QString& picture_name)
{
    QImage image = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QDir().mkpath(QStringLiteral(CONTROLS_RENDER_DIR));
    image.save(QStringLiteral(CONTROLS_RENDER_DIR "/%1.png").arg(picture_name));
    return image;
}

// The box around every pixel that is not the background.
QRect ink_box(const QImage& image, QRgb background)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

bool is_green(QRgb pixel) { return qGreen(pixel) > qRed(pixel) + 40 && qGreen(pixel) > qBlue(pixel) + 40; }

void prepare_label(MyLabel& label)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::white);
    label.setPalette(palette);
    label.resize(200, 40);
    label.set_fontname("Liberation Sans");
    label.set_fontsize(20);
    label.set_fontbold(true);
    label.set_caption("Sonette");
    label.set_shadow_right(30);
    label.set_shadow_down(30);
}

// The shadow is the text shifted 2 pixels (30 twips) right and down; the text
// stays at the top left.
TEST(ControlRendering, LabelShadowIsOffsetByTheTwips)
{
    MyLabel label;
    prepare_label(label);
    label.set_forecolor("000000");
    label.set_shadow_color("FF0000");
    render(label, QStringLiteral("mylabel"));

    label.set_shadow_color("FFFFFF");
    const QRect text = ink_box(render(label, QStringLiteral("mylabel-text-only")), qRgb(255, 255, 255));
    label.set_forecolor("FFFFFF");
    label.set_shadow_color("FF0000");
    label.set_order(1);
    const QRect shadow = ink_box(render(label, QStringLiteral("mylabel-shadow-only")), qRgb(255, 255, 255));

    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(shadow, text.translated(2, 2));
    EXPECT_LT(text.left(), 4);
    EXPECT_LT(text.top(), 12);
}

// The block's right edge stands at value / max of the track; with max 0 no
// block shows.
TEST(ControlRendering, ProgressBlockEndsAtTheFraction)
{
    MyProgressBar bar;
    bar.resize(200, 15);
    bar.set_value(50);
    const QImage half = render(bar, QStringLiteral("myprogressbar-50"));
    const int row = 7;
    EXPECT_TRUE(is_green(half.pixel(99, row)));
    EXPECT_EQ(half.pixel(100, row), qRgb(255, 255, 255));
    EXPECT_EQ(half.pixel(99, 0), qRgb(255, 255, 255)); // the margin above the block
    const QRect block = ink_box(half, qRgb(255, 255, 255));
    EXPECT_EQ(block.right(), 99);
    EXPECT_EQ(block.top(), 1);
    EXPECT_EQ(block.bottom(), 13);

    bar.set_value(100);
    EXPECT_TRUE(is_green(render(bar, QStringLiteral("myprogressbar-100")).pixel(199, row)));

    bar.set_max(0);
    EXPECT_TRUE(ink_box(render(bar, QStringLiteral("myprogressbar-max0")), qRgb(255, 255, 255)).isEmpty());
}

// The fill is value / max of the width on the background colour, white at its
// left end; a resize empties it and keeps the colour.
TEST(ControlRendering, ValueFillHasItsWidth)
{
    MyValue value;
    value.resize(200, 20);
    value.set_bc("0000FF");
    value.set_value(25);
    const QImage quarter = render(value, QStringLiteral("myvalue-25"));
    const QRgb blue = qRgb(0, 0, 255);
    EXPECT_GT(qBlue(quarter.pixel(0, 10)), 250); // white at the left
    EXPECT_GT(qRed(quarter.pixel(0, 10)), 250);
    EXPECT_NE(quarter.pixel(49, 10), blue);
    EXPECT_GT(qRed(quarter.pixel(49, 10)), 180); // grey-beige, not blue
    EXPECT_EQ(quarter.pixel(50, 10), blue);

    value.resize(240, 20);
    const QImage resized = render(value, QStringLiteral("myvalue-resized"));
    EXPECT_EQ(resized.pixel(0, 10), blue);
    EXPECT_EQ(resized.pixel(239, 19), blue);
}

// A grey line on row 0 and the highlight on row 1, across the full width.
TEST(ControlRendering, LineIsEtched)
{
    MyLine line;
    line.resize(120, 30);
    const QImage image = render(line, QStringLiteral("myline"));
    ASSERT_EQ(image.size(), QSize(120, 2));
    const QRgb highlight = line.palette().color(QPalette::Light).rgb();
    for (const int x : {0, 60, 119}) {
        EXPECT_EQ(image.pixel(x, 0), qRgb(128, 128, 128));
        EXPECT_EQ(image.pixel(x, 1), highlight);
    }
}

// Flat, the button shows only its caption; raised, a push button covers it.
TEST(ControlRendering, ComButFlatAndRaised)
{
    QWidget window;
    auto* button = new MyComBut(&window);
    button->set_caption(QStringLiteral("播放"));
    button->resize(60, 24);
    window.resize(80, 40);
    window.show();
    const QImage flat = render(*button, QStringLiteral("mycombut-flat"));
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), button->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &move);
    ASSERT_TRUE(button->push_button()->isVisible());
    const QImage raised = render(*button, QStringLiteral("mycombut-raised"));
    EXPECT_NE(flat, raised);
    EXPECT_EQ(button->push_button()->geometry(), button->rect());
}

} // namespace
} // namespace sonette
