// MyValue's state and rules.
#include "controls/value_model.h"

#include <cmath>

namespace sonette {
namespace {

const QString kDefaultBc = QStringLiteral("E7DFE7");

} // namespace

ValueModel::ValueModel()
    : m_back_colour(colour_from_pairs(colour_number_text(kDefaultColourNumber)))
{
}

void ValueModel::report(const QString& key) const
{
    if (m_report && !m_loading)
        m_report(key);
}

void ValueModel::set_value(double value)
{
    m_value = value;
    const double width = value / m_max * m_back.width;
    // max 0 or a width that a box cannot have: the bar stays as it was.
    if (m_max != 0 && std::isfinite(width) && width >= 0)
        m_fill.width = width;
    report(QStringLiteral("value"));
}

void ValueModel::set_max(double max)
{
    m_max = max;
    report(QStringLiteral("max"));
}

void ValueModel::set_bc(const QString& text)
{
    const QString normalised = normalised_colour_text(text);
    m_colour_number = sonette::colour_number(normalised);
    m_back_colour = colour_from_pairs(normalised);
    report(QStringLiteral("bc"));
}

QString ValueModel::ver()
{
    return QStringLiteral("%1.%2.%3").arg(kControlsVersionMajor).arg(kControlsVersionMinor).arg(kControlsVersionRevision);
}

void ValueModel::resize(SizeTwips size)
{
    m_size = size;
    layout_pass();
}

void ValueModel::layout_pass()
{
    m_back.height = m_size.height;
    m_fill.height = m_size.height;
    m_back.width = m_size.width;
    m_fill.width = 1;
    m_back_colour = colour_from_pairs(colour_number_text(m_colour_number));
}

void ValueModel::load(const PropertyStore& store)
{
    m_loading = true;
    m_value = store.read_double(u"value", kDefaultValue);
    m_max = store.read_double(u"max", kDefaultMax);
    // Taken as stored, without normalising.
    m_colour_number = sonette::colour_number(store.read_text(u"bc", kDefaultBc));
    m_loading = false;
}

void ValueModel::save(PropertyStore& store) const
{
    store.write_unless_default(QStringLiteral("max"), m_max, kDefaultMax);
    store.write_unless_default(QStringLiteral("value"), m_value, kDefaultValue);
    store.write_unless_default(QStringLiteral("bc"), bc(), kDefaultBc);
}

} // namespace sonette
