// The saved properties of one control instance: keyed values in the order they
// were written, read back with a default for a key that is missing.
//
// The host keeps one store per control with the window's design. A read of a
// missing key, or of a value that cannot be read as the asked type (a text that
// is no number, a number outside the type's range), gives the caller's default.
// Numbers read as integers are rounded, halves to the even neighbour: a stored
// 8.25 reads as 8 and 9.75 as 10.
#pragma once

#include "controls/snctrlib_global.h"

#include <QString>
#include <variant>
#include <vector>

namespace sonette {

using PropertyValue = std::variant<QString, qint16, qint32, float, double, bool>;

// How a control matches the keys of its store.
enum class KeyMatch { Exact, IgnoreCase };

struct PropertyEntry {
    QString key;
    PropertyValue value;
    friend bool operator==(const PropertyEntry&, const PropertyEntry&) = default;
};

class SNCTRLIB_EXPORT PropertyStore {
public:
    // Replaces the value of the first entry whose key matches, keeping its
    // place and taking the new spelling of the key; appends otherwise.
    void write(const QString& key, PropertyValue value, KeyMatch match = KeyMatch::Exact);

    // Writes the value only when it differs from the default; otherwise drops
    // an entry of that key, so that a stale value of an earlier save cannot
    // come back on loading.
    void write_unless_default(const QString& key, const PropertyValue& value, const PropertyValue& fallback,
                              KeyMatch match = KeyMatch::Exact);

    // Removes the first entry whose key matches; false when there is none.
    bool remove(QStringView key, KeyMatch match = KeyMatch::Exact);

    // The value of the first entry whose key matches, or null.
    const PropertyValue* find(QStringView key, KeyMatch match = KeyMatch::Exact) const;
    bool contains(QStringView key, KeyMatch match = KeyMatch::Exact) const { return find(key, match) != nullptr; }

    QString read_text(QStringView key, const QString& fallback, KeyMatch match = KeyMatch::Exact) const;
    qint16 read_int16(QStringView key, qint16 fallback, KeyMatch match = KeyMatch::Exact) const;
    qint32 read_int32(QStringView key, qint32 fallback, KeyMatch match = KeyMatch::Exact) const;
    float read_single(QStringView key, float fallback, KeyMatch match = KeyMatch::Exact) const;
    double read_double(QStringView key, double fallback, KeyMatch match = KeyMatch::Exact) const;
    bool read_bool(QStringView key, bool fallback, KeyMatch match = KeyMatch::Exact) const;

    const std::vector<PropertyEntry>& entries() const { return m_entries; }
    std::vector<QString> keys() const;
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }

    friend bool operator==(const PropertyStore&, const PropertyStore&) = default;

private:
    std::vector<PropertyEntry>::iterator locate(QStringView key, KeyMatch match);
    std::vector<PropertyEntry>::const_iterator locate(QStringView key, KeyMatch match) const;

    std::vector<PropertyEntry> m_entries;
};

} // namespace sonette
