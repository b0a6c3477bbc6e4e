// The Wine registry reader over any text: the input's first line names the
// key and the value to look for (separated by a tab), the rest is the file.
#include "common/wine_registry.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t line_end = input.find('\n');
    const std::string query = input.substr(0, line_end);
    const std::string text = line_end == std::string::npos ? std::string() : input.substr(line_end + 1);
    const std::size_t tab = query.find('\t');
    const std::string key = query.substr(0, tab);
    const std::string name = tab == std::string::npos ? std::string() : query.substr(tab + 1);
    for (const std::string& file : { text, input }) {
        if (const auto value = sncommon::find_registry_value(file, key, name))
            (void)sncommon::utf16le_text(value->bytes);
        (void)sncommon::find_registry_value(file, "Software\\\\Wine", "");
    }
    return 0;
}
