// The controls' property store driven by a script of writes, removals and
// reads of every type: no undefined behaviour (a huge or not-a-number value
// read as a small integer), and a value written is found again.
#include "controls/property_store.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using namespace sonette;

class Script {
public:
    Script(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool done() const { return m_at >= m_size; }
    std::uint8_t byte() { return done() ? 0 : m_data[m_at++]; }
    template <typename T>
    T number()
    {
        T value {};
        std::uint8_t bytes[sizeof(T)] = {};
        for (std::uint8_t& b : bytes)
            b = byte();
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }
    QString text()
    {
        const std::size_t length = byte() % 8;
        QString out;
        for (std::size_t i = 0; i < length; ++i)
            out += QChar(u"aAbB1 .é"[byte() % 8]);
        return out;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

PropertyValue value_of(Script& script)
{
    switch (script.byte() % 6) {
    case 0: return script.text();
    case 1: return script.number<qint16>();
    case 2: return script.number<qint32>();
    case 3: return script.number<float>();
    case 4: return script.number<double>();
    default: return bool(script.byte() & 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Script script(data, size);
    PropertyStore store;
    while (!script.done()) {
        const std::uint8_t op = script.byte();
        const KeyMatch match = (op & 0x80) ? KeyMatch::IgnoreCase : KeyMatch::Exact;
        const QString key = script.text();
        switch (op % 5) {
        case 0: {
            const PropertyValue value = value_of(script);
            store.write(key, value, match);
            const PropertyValue* found = store.find(key, match);
            // NaN is the one value that does not equal itself.
            if (!found || (found->index() != value.index()))
                std::abort();
            break;
        }
        case 1: store.write_unless_default(key, value_of(script), value_of(script), match); break;
        case 2: (void)store.remove(key, match); break;
        default:
            (void)store.read_text(key, QStringLiteral("x"), match);
            (void)store.read_int16(key, 7, match);
            (void)store.read_int32(key, 7, match);
            (void)store.read_single(key, 7.0f, match);
            (void)store.read_double(key, 7.0, match);
            (void)store.read_bool(key, true, match);
            break;
        }
    }
    (void)store.keys();
    return 0;
}
