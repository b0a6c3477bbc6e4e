// Creation of the library's controls by their class names.
#include "controls/control_factory.h"

#include "controls/MyComBut.h"
#include "controls/MyLabel.h"
#include "controls/MyLine.h"
#include "controls/MyProgressBar.h"
#include "controls/MySignal.h"
#include "controls/MyValue.h"

#include <array>

namespace sonette {
namespace {

struct Registration {
    const QString& class_name;
    SNControl* (*create)(QWidget* parent);
};

template <typename Control>
SNControl* make(QWidget* parent)
{
    return new Control(parent);
}

const std::array<Registration, 6>& registrations()
{
    static const std::array<Registration, 6> table{{
        {MyLabel::kClassName, &make<MyLabel>},
        {MyComBut::kClassName, &make<MyComBut>},
        {MyProgressBar::kClassName, &make<MyProgressBar>},
        {MyValue::kClassName, &make<MyValue>},
        {MySignal::kClassName, &make<MySignal>},
        {MyLine::kClassName, &make<MyLine>},
    }};
    return table;
}

} // namespace

QStringList control_class_names()
{
    QStringList names;
    for (const Registration& registration : registrations())
        names.append(registration.class_name);
    return names;
}

SNControl* create_control(QStringView class_name, QWidget* parent)
{
    for (const Registration& registration : registrations())
        if (class_name.compare(registration.class_name, Qt::CaseInsensitive) == 0)
            return registration.create(parent);
    return nullptr;
}

} // namespace sonette

QWidget* snctrl_create_control(const char* class_name, QWidget* parent)
{
    if (class_name == nullptr)
        return nullptr;
    return sonette::create_control(QString::fromUtf8(class_name), parent);
}
