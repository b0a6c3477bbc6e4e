// Readable test output for property stores: key=value pairs in order.
#pragma once

#include "controls/property_store.h"

#include <ostream>

namespace sonette {

inline void PrintTo(const PropertyStore& store, std::ostream* out)
{
    *out << "{";
    for (const PropertyEntry& entry : store.entries()) {
        *out << " " << entry.key.toStdString() << "=";
        std::visit(
            [&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, QString>)
                    *out << '"' << v.toStdString() << '"';
                else
                    *out << v;
            },
            entry.value);
    }
    *out << " }";
}

} // namespace sonette
