// MyLine: an etched horizontal rule.
#include "controls/MyLine.h"

#include <QPainter>

namespace sonette {

MyLine::MyLine(QWidget* parent)
    : SNControl(parent)
{
    // The rule's height is its own.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    set_size_twips(m_model.size());
}

void MyLine::paintEvent(QPaintEvent*)
{
    take_host_size();
    QPainter painter(this);
    const int right = pixels_from_twips(m_model.line_length());
    painter.fillRect(0, pixels_from_twips(LineModel::kGreyLineTop), right, 1, QColor(128, 128, 128));
    painter.fillRect(0, pixels_from_twips(LineModel::kHighlightLineTop), right, 1, palette().color(QPalette::Light));
}

} // namespace sonette
