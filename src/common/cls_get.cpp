// SNCommon's cls_get and the library's one exported factory.
#include "common/cls_get.h"

#include "common/file_time.h"
#include "common/file_version.h"
#include "common/wine_registry.h"

#include <new>

namespace sncommon {

namespace {

class ClsGet final : public cls_get {
public:
    std::string get_filetime(std::string str) override
    {
        const auto time = file_creation_time(str);
        return time ? format_file_time(*time) : kNotReachable;
    }

    std::string GetString(const std::int32_t& hKey, const std::string& strPath,
                          const std::string& strvalue) override
    {
        // A root without a file here is a key that cannot be opened: as with
        // a failed open, the query then finds nothing.
        const auto reg_file = registry_file_of_root(hKey);
        if (!reg_file)
            return {};
        return query_value(*reg_file, strPath, strvalue);
    }

    std::string get_ver(std::string str) override
    {
        const auto version = read_file_version(str);
        return version ? format_file_version(*version) : kNotReachable;
    }

private:
    static std::string query_value(const std::string& reg_file, const std::string& key, const std::string& name)
    {
        const auto value = read_registry_value(reg_file, key, name);
        if (!value)
            return {};
        switch (static_cast<RegistryType>(value->type)) {
        case RegistryType::String:
            return value->is_text ? text_before_nul(value->text) : utf16le_text(value->bytes);
        case RegistryType::Binary:
            return value->is_text ? std::string() : first_word_decimal(value->bytes);
        case RegistryType::ExpandString:
        case RegistryType::Dword:
            return {};
        }
        return {};
    }

    static std::string text_before_nul(const std::string& text) { return text.substr(0, text.find('\0')); }

    // The first two bytes as a signed 16-bit little-endian number; missing
    // bytes count as 0. Longer values give the same first two bytes.
    static std::string first_word_decimal(const std::vector<std::uint8_t>& bytes)
    {
        const std::uint16_t low = bytes.size() > 0 ? bytes[0] : 0;
        const std::uint16_t high = bytes.size() > 1 ? bytes[1] : 0;
        return std::to_string(static_cast<std::int16_t>(low | (high << 8)));
    }
};

} // namespace

} // namespace sncommon

extern "C" __attribute__((visibility("default"))) cls_get* SNCommon_create_cls_get(int interface_version)
{
    if (interface_version != sncommon::kInterfaceVersion)
        return nullptr;
    return new (std::nothrow) sncommon::ClsGet;
}
