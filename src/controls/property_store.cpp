// The saved properties of one control instance.
#include "controls/property_store.h"

#include "controls/rounding.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace sonette {
namespace {

Qt::CaseSensitivity case_rule(KeyMatch match)
{
    switch (match) {
    case KeyMatch::Exact:
        return Qt::CaseSensitive;
    case KeyMatch::IgnoreCase:
        return Qt::CaseInsensitive;
    }
    return Qt::CaseSensitive;
}

// Every stored value seen as a number: true is -1, as the stored designs count it.
std::optional<double> as_number(const PropertyValue& value)
{
    return std::visit(
        [](const auto& v) -> std::optional<double> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, QString>) {
                bool ok = false;
                const double parsed = v.trimmed().toDouble(&ok);
                if (ok)
                    return parsed;
                if (v.trimmed().compare(u"True", Qt::CaseInsensitive) == 0)
                    return -1.0;
                if (v.trimmed().compare(u"False", Qt::CaseInsensitive) == 0)
                    return 0.0;
                return std::nullopt;
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? -1.0 : 0.0;
            } else {
                return static_cast<double>(v);
            }
        },
        value);
}

QString as_text(const PropertyValue& value)
{
    return std::visit(
        [](const auto& v) -> QString {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, QString>)
                return v;
            else if constexpr (std::is_same_v<V, bool>)
                return v ? QStringLiteral("True") : QStringLiteral("False");
            else
                return QString::number(v);
        },
        value);
}

template <typename T>
T read_integer(const PropertyValue* value, T fallback)
{
    if (value == nullptr)
        return fallback;
    const std::optional<double> number = as_number(*value);
    if (!number)
        return fallback;
    return rounded_to<T>(*number).value_or(fallback);
}

} // namespace

std::vector<PropertyEntry>::iterator PropertyStore::locate(QStringView key, KeyMatch match)
{
    return std::find_if(m_entries.begin(), m_entries.end(), [&](const PropertyEntry& entry) {
        return QStringView(entry.key).compare(key, case_rule(match)) == 0;
    });
}

std::vector<PropertyEntry>::const_iterator PropertyStore::locate(QStringView key, KeyMatch match) const
{
    return std::find_if(m_entries.begin(), m_entries.end(), [&](const PropertyEntry& entry) {
        return QStringView(entry.key).compare(key, case_rule(match)) == 0;
    });
}

void PropertyStore::write(const QString& key, PropertyValue value, KeyMatch match)
{
    const auto found = locate(key, match);
    if (found == m_entries.end()) {
        m_entries.push_back({key, std::move(value)});
        return;
    }
    found->key = key;
    found->value = std::move(value);
}

void PropertyStore::write_unless_default(const QString& key, const PropertyValue& value,
                                         const PropertyValue& fallback, KeyMatch match)
{
    if (value == fallback)
        remove(key, match);
    else
        write(key, value, match);
}

bool PropertyStore::remove(QStringView key, KeyMatch match)
{
    const auto found = locate(key, match);
    if (found == m_entries.end())
        return false;
    m_entries.erase(found);
    return true;
}

const PropertyValue* PropertyStore::find(QStringView key, KeyMatch match) const
{
    const auto found = locate(key, match);
    return found == m_entries.end() ? nullptr : &found->value;
}

QString PropertyStore::read_text(QStringView key, const QString& fallback, KeyMatch match) const
{
    const PropertyValue* value = find(key, match);
    return value == nullptr ? fallback : as_text(*value);
}

qint16 PropertyStore::read_int16(QStringView key, qint16 fallback, KeyMatch match) const
{
    return read_integer<qint16>(find(key, match), fallback);
}

qint32 PropertyStore::read_int32(QStringView key, qint32 fallback, KeyMatch match) const
{
    return read_integer<qint32>(find(key, match), fallback);
}

float PropertyStore::read_single(QStringView key, float fallback, KeyMatch match) const
{
    const PropertyValue* value = find(key, match);
    if (value == nullptr)
        return fallback;
    const std::optional<double> number = as_number(*value);
    if (!number || !std::isfinite(static_cast<float>(*number)))
        return fallback;
    return static_cast<float>(*number);
}

double PropertyStore::read_double(QStringView key, double fallback, KeyMatch match) const
{
    const PropertyValue* value = find(key, match);
    if (value == nullptr)
        return fallback;
    const std::optional<double> number = as_number(*value);
    return number && std::isfinite(*number) ? *number : fallback;
}

bool PropertyStore::read_bool(QStringView key, bool fallback, KeyMatch match) const
{
    const PropertyValue* value = find(key, match);
    if (value == nullptr)
        return fallback;
    const std::optional<double> number = as_number(*value);
    if (!number || std::isnan(*number))
        return fallback;
    return *number != 0;
}

std::vector<QString> PropertyStore::keys() const
{
    std::vector<QString> result;
    result.reserve(m_entries.size());
    for (const PropertyEntry& entry : m_entries)
        result.push_back(entry.key);
    return result;
}

} // namespace sonette
