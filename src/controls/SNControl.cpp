// The widget side shared by the six controls.
#include "controls/SNControl.h"

#include "controls/control_accessible.h"
#include "controls/rounding.h"

#include <QResizeEvent>
#include <algorithm>

namespace sonette {

SNControl::SNControl(QWidget* parent)
    : QWidget(parent)
{
    install_control_accessibility();
}

void SNControl::set_size_twips(SizeTwips size)
{
    model_resize(size);
    follow_model();
}

void SNControl::follow_model()
{
    const QSize wanted = pixel_size(model_size());
    // Agreed before resizing: the resize event that follows is no new size for the model.
    m_agreed_size = wanted;
    if (size() != wanted)
        resize(wanted);
    show_state();
}

void SNControl::take_host_size() const
{
    if (size() == m_agreed_size)
        return;
    auto* self = const_cast<SNControl*>(this);
    self->model_resize({twips_from_pixels(width()), twips_from_pixels(height())});
    self->follow_model();
}

void SNControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    take_host_size();
}

void save_control(const SNControl& control, PropertyStore& store)
{
    const SizeTwips size = control.size_twips();
    store.write(QStringLiteral("_extentx"), rounded_saturated<qint32>(size.width));
    store.write(QStringLiteral("_extenty"), rounded_saturated<qint32>(size.height));
    control.save(store);
}

void load_control(SNControl& control, const PropertyStore& store)
{
    control.load(store);
    const SizeTwips present = control.size_twips();
    // A stored extent is outside input: a negative one is no size.
    const double width = store.read_double(u"_extentx", present.width, KeyMatch::IgnoreCase);
    const double height = store.read_double(u"_extenty", present.height, KeyMatch::IgnoreCase);
    control.set_size_twips({std::max(0.0, width), std::max(0.0, height)});
}

} // namespace sonette
