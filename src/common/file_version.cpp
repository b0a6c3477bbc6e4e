// Reads file versions from ELF package notes and PE version resources, by offset, without loading whole files.
#include "common/file_version.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include "fileio/regular_file.h"

#include <cstring>
#include <set>
#include <unistd.h>
#include <utility>
#include <vector>

namespace sncommon {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kPackageNoteType = 0xcafe1a7e;
constexpr std::uint32_t kFixedFileInfoSignature = 0xFEEF04BD;
// Nothing read from a header may make us allocate more than this.
constexpr std::uint64_t kMaxBlockBytes = 16u << 20;

// Reads ranges of one open regular file; every read is bounds-checked, and
// all reads together never exceed twice the file's size (plus the few
// headers), whatever its headers claim: a file whose thousands of headers
// all point at one large block is read about twice, not once per header.
class RandomAccessFile {
public:
    explicit RandomAccessFile(const std::string& path) : m_file(fileio::open_regular_file(path))
    {
        m_size = m_file.status == fileio::Status::Ok ? m_file.size : 0;
        m_budget = 2 * m_size + kHeaderAllowance;
    }

    std::uint64_t size() const { return m_size; }

    std::optional<Bytes> read(std::uint64_t offset, std::uint64_t count) const
    {
        if (count > kMaxBlockBytes || offset > m_size || count > m_size - offset || count > m_budget)
            return std::nullopt;
        m_budget -= count;
        Bytes bytes(count);
        std::uint64_t done = 0;
        while (done < count) {
            const ssize_t got = ::pread(m_file.fd.get(), bytes.data() + done, count - done,
                                        static_cast<off_t>(offset + done));
            if (got <= 0)
                return std::nullopt;
            done += static_cast<std::uint64_t>(got);
        }
        return bytes;
    }

private:
    // The first headers of a small file may be read again by the other format's checks.
    static constexpr std::uint64_t kHeaderAllowance = 4096;

    fileio::OpenedFile m_file;
    std::uint64_t m_size = 0;
    mutable std::uint64_t m_budget = 0;
};

// Little- or big-endian integers at an offset of a byte block; reads past the
// end give nothing.
class ByteView {
public:
    ByteView(const Bytes& bytes, bool big_endian) : m_bytes(bytes), m_big_endian(big_endian) {}

    std::optional<std::uint64_t> uint(std::uint64_t offset, unsigned width) const
    {
        if (offset > m_bytes.size() || width > m_bytes.size() - offset)
            return std::nullopt;
        std::uint64_t value = 0;
        for (unsigned i = 0; i < width; ++i) {
            const unsigned index = m_big_endian ? i : width - 1 - i;
            value = (value << 8) | m_bytes[offset + index];
        }
        return value;
    }
    std::uint16_t u16(std::uint64_t offset) const { return static_cast<std::uint16_t>(uint(offset, 2).value_or(0)); }
    std::uint32_t u32(std::uint64_t offset) const { return static_cast<std::uint32_t>(uint(offset, 4).value_or(0)); }
    std::uint64_t size() const { return m_bytes.size(); }
    const Bytes& bytes() const { return m_bytes; }

private:
    const Bytes& m_bytes;
    bool m_big_endian;
};

std::uint64_t align_up(std::uint64_t value, std::uint64_t alignment)
{
    return (value + alignment - 1) / alignment * alignment;
}

// --- ELF ------------------------------------------------------------------

// One row of the section or program header table.
struct HeaderRow {
    std::uint64_t offset;
    std::uint16_t size;
    bool is_segment;
};

// The JSON payload of the first package note in one note section or segment.
std::optional<std::string> package_note_in(const Bytes& notes, bool big_endian, std::uint64_t alignment)
{
    const ByteView view(notes, big_endian);
    std::uint64_t at = 0;
    while (at + 12 <= view.size()) {
        const std::uint32_t name_size = view.u32(at);
        const std::uint32_t desc_size = view.u32(at + 4);
        const std::uint32_t type = view.u32(at + 8);
        const std::uint64_t name_at = at + 12;
        const std::uint64_t desc_at = name_at + align_up(name_size, alignment);
        const std::uint64_t next = desc_at + align_up(desc_size, alignment);
        if (next > view.size() || next <= at)
            return std::nullopt;
        const bool fdo_owner = name_size == 4 && std::memcmp(notes.data() + name_at, "FDO", 4) == 0;
        if (fdo_owner && type == kPackageNoteType) {
            const char* desc = reinterpret_cast<const char*>(notes.data() + desc_at);
            return std::string(desc, ::strnlen(desc, desc_size));
        }
        at = next;
    }
    return std::nullopt;
}

// Note sections from the section headers; note segments from the program
// headers where a stripped file has no section headers left.
std::vector<HeaderRow> elf_header_rows(const ByteView& header, bool is_64)
{
    std::vector<HeaderRow> blocks;
    const std::uint64_t section_table = is_64 ? header.uint(0x28, 8).value_or(0) : header.u32(0x20);
    const std::uint16_t section_entry = header.u16(is_64 ? 0x3A : 0x2E);
    const std::uint16_t section_count = header.u16(is_64 ? 0x3C : 0x30);
    if (section_table != 0 && section_count != 0) {
        for (std::uint16_t i = 0; i < section_count; ++i)
            blocks.push_back({ section_table + std::uint64_t(i) * section_entry, section_entry, false });
        return blocks;
    }
    const std::uint64_t segment_table = is_64 ? header.uint(0x20, 8).value_or(0) : header.u32(0x1C);
    const std::uint16_t segment_entry = header.u16(is_64 ? 0x36 : 0x2A);
    const std::uint16_t segment_count = header.u16(is_64 ? 0x38 : 0x2C);
    for (std::uint16_t i = 0; i < segment_count && segment_table != 0; ++i)
        blocks.push_back({ segment_table + std::uint64_t(i) * segment_entry, segment_entry, true });
    return blocks;
}

std::optional<std::string> elf_package_json(const RandomAccessFile& file, const Bytes& ident)
{
    const bool is_64 = ident[4] == 2;
    const bool big_endian = ident[5] == 2;
    const auto header_bytes = file.read(0, is_64 ? 64 : 52);
    if (!header_bytes)
        return std::nullopt;
    const ByteView header(*header_bytes, big_endian);

    constexpr std::uint32_t kSectionNote = 7;
    constexpr std::uint32_t kSegmentNote = 4;
    // Blocks already looked through (several headers may name one).
    std::set<std::pair<std::uint64_t, std::uint64_t>> scanned;
    for (const HeaderRow& entry : elf_header_rows(header, is_64)) {
        const bool is_segment = entry.is_segment;
        const auto row_bytes = file.read(entry.offset, entry.size);
        if (!row_bytes)
            continue;
        const ByteView row(*row_bytes, big_endian);
        std::uint64_t type, offset, size, alignment;
        if (is_segment) {
            type = row.u32(0);
            offset = is_64 ? row.uint(0x08, 8).value_or(0) : row.u32(0x04);
            size = is_64 ? row.uint(0x20, 8).value_or(0) : row.u32(0x10);
            alignment = is_64 ? row.uint(0x30, 8).value_or(0) : row.u32(0x1C);
        } else {
            type = row.u32(4);
            offset = is_64 ? row.uint(0x18, 8).value_or(0) : row.u32(0x10);
            size = is_64 ? row.uint(0x20, 8).value_or(0) : row.u32(0x14);
            alignment = is_64 ? row.uint(0x30, 8).value_or(0) : row.u32(0x20);
        }
        if (type != (is_segment ? kSegmentNote : kSectionNote))
            continue;
        if (!scanned.insert({ offset, size }).second)
            continue;
        const auto notes = file.read(offset, size);
        if (!notes)
            continue;
        // Notes are 4-aligned unless their block says 8 (as GNU property notes do).
        if (auto json = package_note_in(*notes, big_endian, alignment == 8 ? 8 : 4))
            return json;
    }
    return std::nullopt;
}

// --- PE -------------------------------------------------------------------

struct PeSection {
    std::uint32_t virtual_address;
    std::uint32_t virtual_size;
    std::uint32_t raw_size;
    std::uint32_t raw_offset;
};

class PeImage {
public:
    static std::optional<PeImage> open(const RandomAccessFile& file)
    {
        const auto dos = file.read(0, 64);
        if (!dos)
            return std::nullopt;
        const std::uint32_t pe_at = ByteView(*dos, false).u32(0x3C);
        const auto coff_bytes = file.read(pe_at, 24);
        if (!coff_bytes || std::memcmp(coff_bytes->data(), "PE\0\0", 4) != 0)
            return std::nullopt;
        const ByteView coff(*coff_bytes, false);
        const std::uint16_t section_count = coff.u16(6);
        const std::uint16_t optional_size = coff.u16(20);
        const auto optional_bytes = file.read(pe_at + 24, optional_size);
        if (!optional_bytes)
            return std::nullopt;
        const ByteView optional(*optional_bytes, false);

        constexpr std::uint16_t kPe32 = 0x10b;
        constexpr std::uint16_t kPe32Plus = 0x20b;
        const std::uint16_t magic = optional.u16(0);
        if (magic != kPe32 && magic != kPe32Plus)
            return std::nullopt;
        const std::uint64_t directories_at = magic == kPe32 ? 96 : 112;
        const std::uint32_t directory_count = optional.u32(directories_at - 4);
        constexpr std::uint32_t kResourceDirectory = 2;
        if (directory_count <= kResourceDirectory)
            return std::nullopt;

        PeImage image(file);
        image.m_resource_rva = optional.u32(directories_at + kResourceDirectory * 8);
        image.m_resource_size = optional.u32(directories_at + kResourceDirectory * 8 + 4);
        const auto table = file.read(pe_at + 24 + optional_size, std::uint64_t(section_count) * 40);
        if (!table)
            return std::nullopt;
        const ByteView sections(*table, false);
        for (std::uint16_t i = 0; i < section_count; ++i) {
            const std::uint64_t at = std::uint64_t(i) * 40;
            image.m_sections.push_back({ sections.u32(at + 12), sections.u32(at + 8),
                                         sections.u32(at + 16), sections.u32(at + 20) });
        }
        return image;
    }

    // The bytes at a relative virtual address, as stored in the file.
    std::optional<Bytes> read_rva(std::uint32_t rva, std::uint32_t count) const
    {
        for (const PeSection& section : m_sections) {
            if (rva < section.virtual_address)
                continue;
            const std::uint64_t into = rva - section.virtual_address;
            if (into + count > section.raw_size)
                continue;
            return m_file.read(section.raw_offset + into, count);
        }
        return std::nullopt;
    }

    std::optional<Bytes> resources() const
    {
        if (m_resource_rva == 0 || m_resource_size == 0)
            return std::nullopt;
        return read_rva(m_resource_rva, m_resource_size);
    }

private:
    explicit PeImage(const RandomAccessFile& file) : m_file(file) {}

    const RandomAccessFile& m_file;
    std::uint32_t m_resource_rva = 0;
    std::uint32_t m_resource_size = 0;
    std::vector<PeSection> m_sections;
};

constexpr std::uint32_t kSubdirectoryFlag = 0x80000000u;
constexpr std::uint32_t kNamedEntryFlag = 0x80000000u;

// The data offset of the entry with identifier `id` in the resource directory
// at `directory_at`, or of its first entry when `id` is 0 or not present.
std::optional<std::uint32_t> resource_entry(const ByteView& tree, std::uint32_t directory_at, std::uint32_t id)
{
    const std::uint32_t count = std::uint32_t(tree.u16(directory_at + 12)) + tree.u16(directory_at + 14);
    const std::uint64_t entries_at = std::uint64_t(directory_at) + 16;
    if (count == 0 || entries_at + std::uint64_t(count) * 8 > tree.size())
        return std::nullopt;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t name = tree.u32(entries_at + i * 8);
        if (!(name & kNamedEntryFlag) && name == id)
            return tree.u32(entries_at + i * 8 + 4);
    }
    if (id != 0 && id != 1)
        return std::nullopt;
    return tree.u32(entries_at + 4);
}

// The version resource: type 16, name 1 (or the first), first language.
std::optional<Bytes> version_resource(const PeImage& image)
{
    constexpr std::uint32_t kVersionType = 16;
    constexpr std::uint32_t kVersionName = 1;
    const auto tree_bytes = image.resources();
    if (!tree_bytes)
        return std::nullopt;
    const ByteView tree(*tree_bytes, false);

    std::uint32_t at = 0;
    for (std::uint32_t id : { kVersionType, kVersionName }) {
        const auto entry = resource_entry(tree, at, id);
        if (!entry || !(*entry & kSubdirectoryFlag))
            return std::nullopt;
        at = *entry & ~kSubdirectoryFlag;
    }
    // The third level holds one data entry per language; the first serves.
    const auto leaf = resource_entry(tree, at, 0);
    if (!leaf || (*leaf & kSubdirectoryFlag))
        return std::nullopt;
    const std::uint32_t data_rva = tree.u32(*leaf);
    const std::uint32_t data_size = tree.u32(*leaf + 4);
    return image.read_rva(data_rva, data_size);
}

// The file version in the fixed record at the root of a VS_VERSIONINFO block.
std::optional<FileVersion> fixed_file_version(const Bytes& block)
{
    const ByteView view(block, false);
    const std::uint16_t value_size = view.u16(2);
    // The root key is the UTF-16 text "VS_VERSION_INFO" after three words.
    static const char key[] = "VS_VERSION_INFO";
    std::uint64_t at = 6;
    for (const char* c = key; *c; ++c, at += 2) {
        if (view.u16(at) != static_cast<std::uint8_t>(*c))
            return std::nullopt;
    }
    if (view.u16(at) != 0)
        return std::nullopt;
    const std::uint64_t record_at = align_up(at + 2, 4);
    constexpr std::uint16_t kFixedRecordBytes = 52;
    if (value_size < kFixedRecordBytes || record_at + kFixedRecordBytes > view.size())
        return std::nullopt;
    if (view.u32(record_at) != kFixedFileInfoSignature)
        return std::nullopt;
    const std::uint32_t most = view.u32(record_at + 8);
    const std::uint32_t least = view.u32(record_at + 12);
    return FileVersion { static_cast<std::uint16_t>(most >> 16), static_cast<std::uint16_t>(most & 0xffff),
                         static_cast<std::uint16_t>(least >> 16), static_cast<std::uint16_t>(least & 0xffff) };
}

} // namespace

std::string format_file_version(const FileVersion& version)
{
    std::string text;
    for (std::size_t i = 0; i < version.size(); ++i) {
        if (i > 0)
            text += '.';
        text += std::to_string(version[i]);
    }
    return text;
}

std::optional<FileVersion> parse_dotted_version(const std::string& text)
{
    FileVersion version {};
    std::size_t at = 0;
    for (std::size_t part = 0; part < version.size(); ++part) {
        if (at >= text.size() || text[at] < '0' || text[at] > '9')
            return part == 0 ? std::nullopt : std::optional(version);
        std::uint32_t number = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            number = number * 10 + std::uint32_t(text[at++] - '0');
            if (number > 0xffff)
                return std::nullopt;
        }
        version[part] = static_cast<std::uint16_t>(number);
        if (at >= text.size() || text[at] != '.')
            return version;
        ++at;
    }
    return version;
}

std::optional<std::string> package_json_version(const std::string& json)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(json.data(), static_cast<qsizetype>(json.size())), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonValue version = document.object().value(QLatin1String("version"));
    if (!version.isString())
        return std::nullopt;
    return version.toString().toStdString();
}

std::optional<FileVersion> read_file_version(const std::string& path)
{
    const RandomAccessFile file(path);
    const auto magic = file.read(0, 16);
    if (!magic)
        return std::nullopt;

    if (std::memcmp(magic->data(), "\x7f" "ELF", 4) == 0) {
        const auto json = elf_package_json(file, *magic);
        if (!json)
            return std::nullopt;
        const auto version = package_json_version(*json);
        return version ? parse_dotted_version(*version) : std::nullopt;
    }
    if (std::memcmp(magic->data(), "MZ", 2) == 0) {
        const auto image = PeImage::open(file);
        if (!image)
            return std::nullopt;
        const auto block = version_resource(*image);
        return block ? fixed_file_version(*block) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace sncommon
