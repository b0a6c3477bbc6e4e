// Tests of get_ver: package notes of this project's own files, PE version resources, files without a version.
#include "common/file_version.h"
#include "shared/common_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {

using sncommon::FileVersion;
using sncommon::package_json_version;
using sncommon::parse_dotted_version;
using sonette::CommonLibrary;

class FileVersionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_common.is_loaded());
    }

    std::string version_of(const QString& path) { return m_common.get_ver(path).toStdString(); }

    QString copy_with(const QString& source, const char* name, const std::function<void(QByteArray&)>& change)
    {
        QFile in(source);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        change(bytes);
        const QString path = m_dir.filePath(QString::fromUtf8(name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }

    QTemporaryDir m_dir;
    CommonLibrary m_common = CommonLibrary::load(QStringLiteral(SONETTE_PROGRAM_DIR));
};

// Catches a deliverable built without its note, or a note read wrongly: each
// file of the build shows the version the layout gives it.
TEST_F(FileVersionTest, OwnBuiltFilesShowTheirVersions)
{
    const std::map<QString, std::string> expected = {
        { QStringLiteral("Sonette"), "3.0.0.265" },  { QStringLiteral("Setwright"), "3.0.0.76" },
        { QStringLiteral("SNCtrlib"), "3.0.0.70" },  { QStringLiteral("SNCommon"), "3.0.0.49" },
        { QStringLiteral("Pathwick"), "1.0.0.3722" },
    };
    const QStringList files = QString::fromUtf8(SNCOMMON_VERSIONED_FILES).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The two libraries of this folder are always among them.
    ASSERT_GE(files.size(), 2);
    for (const QString& entry : files) {
        const QString path = entry.section(QLatin1Char('='), 0, 0);
        const QString deliverable = entry.section(QLatin1Char('='), 1);
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(expected.count(deliverable));
        EXPECT_EQ(version_of(path), expected.at(deliverable));
    }
}

// Catches depending on section headers: a file whose section table is gone
// is read through its note segment.
TEST_F(FileVersionTest, NoteFoundWithoutSectionHeaders)
{
    const QString path = copy_with(QStringLiteral(SNCOMMON_LIBRARY_FILE), "no-sections.so", [](QByteArray& elf) {
        ASSERT_EQ(elf[4], char(2)) << "a 64-bit build is expected";
        // e_shoff (8 bytes at 0x28) and e_shnum (2 bytes at 0x3C).
        elf.replace(0x28, 8, QByteArray(8, '\0'));
        elf.replace(0x3C, 2, QByteArray(2, '\0'));
    });
    EXPECT_EQ(version_of(path), "3.0.0.49");
}

// Catches passing JSON escapes of the note through undecoded: a version
// written as "\u0033.1" is 3.1.
TEST_F(FileVersionTest, EscapedVersionInTheNoteIsDecoded)
{
    const QString path = copy_with(QStringLiteral(SNCOMMON_LIBRARY_FILE), "escaped.so", [](QByteArray& elf) {
        // Same length, so the note's sizes still hold.
        const QByteArray plain = R"("version":"3.0.0.49")";
        const QByteArray escaped = R"("version":"\u0033.1")";
        ASSERT_EQ(plain.size(), escaped.size());
        const qsizetype at = elf.indexOf(plain);
        ASSERT_GE(at, 0);
        elf.replace(at, plain.size(), escaped);
    });
    EXPECT_EQ(version_of(path), "3.1.0.0");
}

struct PeCase {
    const char* file;
    const char* expected;
};

// Catches misplaced data directories (PE32 against PE32+), swapped words or
// halves of the fixed record, and answering for a file without a record.
TEST_F(FileVersionTest, PeVersionResources)
{
    const QString pe_dir = QStringLiteral(SNCOMMON_PE_DIR);
    if (pe_dir.isEmpty())
        GTEST_SKIP() << "the mingw-w64 binutils were not found when configuring";
    const PeCase cases[] = {
        { "version64.dll", "3.0.0.265" },
        { "version32.dll", "3.0.0.265" },
        { "wide_parts.exe", "65535.1.20.40000" },
        { "no_version.dll", "not reachable" },
    };
    for (const PeCase& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = QDir(pe_dir).filePath(QString::fromUtf8(c.file));
        ASSERT_TRUE(QFile::exists(path));
        EXPECT_EQ(version_of(path), c.expected);
    }
}

// Catches reading past the end of a damaged file: every truncation of a
// versioned PE file and of an ELF file gives "not reachable" or the version.
TEST_F(FileVersionTest, TruncatedFilesAreSafe)
{
    const QString pe_dir = QStringLiteral(SNCOMMON_PE_DIR);
    QStringList sources { QStringLiteral(SNCOMMON_LIBRARY_FILE) };
    if (!pe_dir.isEmpty())
        sources << QDir(pe_dir).filePath(QStringLiteral("version64.dll"));
    for (const QString& source : sources) {
        QFile in(source);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray whole = in.read(8192);
        for (int size = 0; size < whole.size(); size += 61) {
            const QString path = copy_with(source, "cut.bin", [&](QByteArray& bytes) { bytes = whole.left(size); });
            EXPECT_THAT(version_of(path), ::testing::AnyOf("not reachable", "3.0.0.265", "3.0.0.49"))
                << source.toStdString() << " cut at " << size;
        }
    }
}

// Bytes this process has read through read() and pread() so far.
std::uint64_t bytes_read_so_far()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar: "))
            return line.mid(7).toULongLong();
    }
    return 0;
}

void put_le(QByteArray& bytes, qsizetype at, std::uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

// A 64-bit little-endian ELF file of `block_size` bytes of notes at 4096 and
// one note section header per offset in `note_offsets` (each covering
// block_size bytes from there, cut at the block's end), then one header for a
// real package note after the block.
QByteArray elf_with_note_headers(const std::vector<std::uint64_t>& note_offsets, std::uint64_t block_size)
{
    const std::uint64_t block_at = 4096;
    const std::uint64_t note_at = block_at + block_size;
    const QByteArray json = R"({"version":"7.8.9"})";
    QByteArray note(12, 0);
    put_le(note, 0, 4, 4);
    put_le(note, 4, std::uint64_t(json.size() + 1), 4);
    put_le(note, 8, 0xcafe1a7e, 4);
    note += QByteArray("FDO\0", 4) + json + QByteArray(4 - json.size() % 4, 0);
    const std::uint64_t table_at = note_at + std::uint64_t(note.size());
    const std::size_t count = note_offsets.size() + 1;

    QByteArray bytes(qsizetype(table_at + 64 * count), 0);
    bytes.replace(0, 6, QByteArray("\x7f" "ELF\x02\x01", 6));
    put_le(bytes, 0x28, table_at, 8);
    put_le(bytes, 0x3A, 64, 2);
    put_le(bytes, 0x3C, count, 2);
    bytes.replace(qsizetype(note_at), note.size(), note);
    const auto header = [&](std::size_t i, std::uint64_t offset, std::uint64_t size) {
        const qsizetype at = qsizetype(table_at + 64 * i);
        put_le(bytes, at + 4, 7, 4); // a note section
        put_le(bytes, at + 0x18, offset, 8);
        put_le(bytes, at + 0x20, size, 8);
        put_le(bytes, at + 0x30, 4, 8);
    };
    for (std::size_t i = 0; i < note_offsets.size(); ++i)
        header(i, block_at + note_offsets[i], block_size - note_offsets[i]);
    header(note_offsets.size(), note_at, std::uint64_t(note.size()));
    return bytes;
}

// Catches the six-minute hang: thousands of note headers pointing at one
// large block made the reader read and walk it once per header. Whatever the
// headers say, all reads together stay within about twice the file's size,
// and headers that repeat a block do not hide a real note behind them.
TEST_F(FileVersionTest, WorkIsBoundedByTheFileSize)
{
    constexpr std::uint64_t kBlock = 4u << 20;
    struct Case {
        const char* name;
        std::vector<std::uint64_t> offsets;
        std::optional<std::string> version;
    };
    const Case cases[] = {
        { "one block, many headers", std::vector<std::uint64_t>(500, 0), "7.8.9.0" },
        // Each header a little further in: no two name the same bytes.
        { "shifted headers", [] {
              std::vector<std::uint64_t> offsets;
              for (std::uint64_t i = 0; i < 500; ++i)
                  offsets.push_back(i * 12);
              return offsets;
          }(), std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = copy_with(QStringLiteral("/dev/null"), "notes.elf", [&](QByteArray& bytes) {
            bytes = elf_with_note_headers(c.offsets, kBlock);
        });
        const std::uint64_t file_size = std::uint64_t(QFileInfo(path).size());
        const std::uint64_t before = bytes_read_so_far();
        const std::optional<FileVersion> version = sncommon::read_file_version(path.toStdString());
        const std::uint64_t read = bytes_read_so_far() - before;
        EXPECT_LE(read, 2 * file_size + 64 * 1024) << "of a file of " << file_size;
        if (c.version) {
            ASSERT_TRUE(version.has_value());
            EXPECT_EQ(sncommon::format_file_version(*version) + "", *c.version);
        }
    }
}

// Catches a version made up for files that carry none.
TEST_F(FileVersionTest, FilesWithoutVersionAreNotReachable)
{
    QFile text(m_dir.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("MZ is not enough\n");
    text.close();
    QFile empty(m_dir.filePath(QStringLiteral("empty")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    for (const QString& path : { QStringLiteral(SNCOMMON_NO_NOTE_FILE), text.fileName(), empty.fileName(),
                                 m_dir.filePath(QStringLiteral("missing.dll")), m_dir.path() }) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(version_of(path), "not reachable");
    }
}

struct DottedCase {
    const char* text;
    std::optional<FileVersion> expected;
};

// Catches misreading distribution-style versions and silently wrapping parts
// beyond 16 bits.
TEST(ParseDottedVersion, Table)
{
    const DottedCase cases[] = {
        { "3.0.0.265", FileVersion { 3, 0, 0, 265 } },
        { "1.0.0.3722", FileVersion { 1, 0, 0, 3722 } },
        { "252.4-1", FileVersion { 252, 4, 0, 0 } },
        { "2", FileVersion { 2, 0, 0, 0 } },
        { "1.2.3.4.5", FileVersion { 1, 2, 3, 4 } },
        { "65535.0.0.0", FileVersion { 65535, 0, 0, 0 } },
        { "65536.0.0.0", std::nullopt },
        { "v1.2", std::nullopt },
        { "", std::nullopt },
    };
    for (const DottedCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_dotted_version(c.text), c.expected);
    }
}

struct JsonCase {
    const char* json;
    std::optional<std::string> expected;
};

// Catches taking a nested or non-string "version", or reading a broken object.
TEST(PackageJsonVersion, Table)
{
    const JsonCase cases[] = {
        { R"({"type":"deb","name":"sonette","version":"3.0.0.265"})", "3.0.0.265" },
        { R"( { "version" : "1.2" , "os":"debian" } )", "1.2" },
        { R"({"deps":{"version":"9"},"list":[1,{"a":"]"}],"version":"4.5"})", "4.5" },
        { R"({"name":"a\"b","version":"7"})", "7" },
        { R"({"version":"3.0\u002e0.265"})", "3.0.0.265" },
        { R"({"version":"\u0031.\u0032","name":"\u58f0"})", "1.2" },
        { R"({"version":3})", std::nullopt },
        { R"({"name":"sonette"})", std::nullopt },
        { R"(["version","3"])", std::nullopt },
        { R"({"version":"3.0)", std::nullopt },
        { "", std::nullopt },
    };
    for (const JsonCase& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(package_json_version(c.json), c.expected);
    }
}

} // namespace
