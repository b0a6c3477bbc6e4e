// Tests of GetString over Wine-format registry files: value types, escapes, key matching, missing pieces.
#include "common/cls_get.h"
#include "fifo_guard.h"
#include "scoped_environment.h"
#include "shared/common_library.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace {

using sonette::CommonLibrary;
using sonette::testing_support::ScopedEnvironment;

// A machine registry as Wine writes it, one value of each form.
constexpr char kSystemReg[] = R"(WINE REGISTRY Version 2
;; All keys relative to \\Machine

#arch=win64

[Software\\Microsoft\\Windows\\CurrentVersion] 1617038327
#time=1d7254ab0c8a9b2
"CommonFilesDir"="C:\\Program Files\\Common Files"
"DevicePath"=str(2):"%SystemRoot%\\inf"
"ProgramFilesDir"="C:\\Program Files"
"Quoted"="say \"hi\""
"Chinese"="\x4e2d\x6587 \x8def\x5f84"
"Emoji"="\xd83c\xdfb5"
"Embedded"="before\0after"
"Tabbed"="a\tb"
"Version"=dword:00000102
"Negative"=hex:ff,ff
"Twelve"=hex:39,30,00,00
"OneByte"=hex:07
"Empty"=hex:
"Long"=hex:10,27,00,00,ff,ff,\
  ff,ff
"Continued"=hex:34,\
  12
"HexText"=hex(1):41,00,42,00,00,00
"HexExpand"=hex(2):41,00,00,00
"Multi"=str(7):"a\0b\0"
@="the default"

[Software\\Microsoft\\Windows\\CurrentVersion\\Run] 1617038327
"Sibling"="only here"

[Software\\Brackets\]Inside] 1617038327
"Name"="found"
)";

constexpr char kUserReg[] = R"(WINE REGISTRY Version 2
;; All keys relative to \\User\\S-1-5-21-0-0-0-1000

[Software\\Wine\\Sonette] 1617038327
"Player"="user value"
)";

constexpr char kCurrentVersion[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";

class WineRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_prefix.isValid());
        ASSERT_TRUE(m_common.is_loaded());
        write(QStringLiteral("system.reg"), kSystemReg);
        write(QStringLiteral("user.reg"), kUserReg);
        m_environment.set("WINEPREFIX", m_prefix.path().toStdString());
    }

    void write(const QString& name, const char* text)
    {
        QFile file(m_prefix.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    std::string machine(const char* key, const char* value)
    {
        return m_common.GetString(sncommon::kHkeyLocalMachine, QString::fromUtf8(key), QString::fromUtf8(value))
            .toStdString();
    }

    QTemporaryDir m_prefix;
    ScopedEnvironment m_environment;
    CommonLibrary m_common = CommonLibrary::load(QStringLiteral(SONETTE_PROGRAM_DIR));
};

struct ValueCase {
    const char* value;
    const char* expected;
};

// Catches a wrong reading of any one form, escape or type rule.
TEST_F(WineRegistryTest, ValueTypesAndEscapes)
{
    const ValueCase cases[] = {
        { "ProgramFilesDir", "C:\\Program Files" },
        { "CommonFilesDir", "C:\\Program Files\\Common Files" },
        { "Quoted", "say \"hi\"" },
        { "Chinese", "中文 路径" },
        { "Emoji", "\xF0\x9F\x8E\xB5" },
        { "Embedded", "before" },
        { "Tabbed", "a\tb" },
        { "HexText", "AB" },
        // binary: the first two bytes, signed, little-endian
        { "Negative", "-1" },
        { "Twelve", "12345" },
        { "OneByte", "7" },
        { "Empty", "0" },
        { "Long", "10000" },
        { "Continued", "4660" },
        // every other type gives nothing
        { "DevicePath", "" },
        { "Version", "" },
        { "HexExpand", "" },
        { "Multi", "" },
        { "", "the default" },
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(machine(kCurrentVersion, c.value), c.expected);
    }
}

// Catches case-sensitive matching, and values taken from a neighbouring key.
TEST_F(WineRegistryTest, KeysAndNames)
{
    EXPECT_EQ(machine("software\\MICROSOFT\\windows\\currentVERSION", "programfilesdir"), "C:\\Program Files");
    EXPECT_EQ(machine("Software\\Brackets]Inside", "Name"), "found");
    EXPECT_EQ(machine(kCurrentVersion, "Sibling"), "");
    EXPECT_EQ(machine("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", "ProgramFilesDir"), "");
    EXPECT_EQ(machine("SOFTWARE\\Microsoft\\Windows", "ProgramFilesDir"), "");
    EXPECT_EQ(machine("SOFTWARE\\Missing", "ProgramFilesDir"), "");
    EXPECT_EQ(machine(kCurrentVersion, "Missing"), "");
}

// Catches reading the wrong file for a root.
TEST_F(WineRegistryTest, RootsChooseTheirFile)
{
    EXPECT_EQ(m_common.GetString(sncommon::kHkeyCurrentUser, QStringLiteral("Software\\Wine\\Sonette"),
                                 QStringLiteral("Player")),
              QStringLiteral("user value"));
    EXPECT_EQ(machine("Software\\Wine\\Sonette", "Player"), "");
    EXPECT_EQ(m_common.GetString(sncommon::kHkeyUsers, QString::fromUtf8(kCurrentVersion),
                                 QStringLiteral("ProgramFilesDir")),
              QString());
}

// Catches a missing prefix or file being treated as anything but a missing key,
// and the default prefix not being ~/.wine.
TEST_F(WineRegistryTest, MissingFilesAndDefaultPrefix)
{
    QTemporaryDir home;
    m_environment.set("WINEPREFIX", home.filePath(QStringLiteral("nowhere")).toStdString());
    EXPECT_EQ(machine(kCurrentVersion, "ProgramFilesDir"), "");

    m_environment.unset("WINEPREFIX");
    m_environment.set("HOME", home.path().toStdString());
    EXPECT_EQ(machine(kCurrentVersion, "ProgramFilesDir"), "");
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral(".wine")));
    ASSERT_TRUE(QFile::copy(m_prefix.filePath(QStringLiteral("system.reg")),
                            home.filePath(QStringLiteral(".wine/system.reg"))));
    EXPECT_EQ(machine(kCurrentVersion, "ProgramFilesDir"), "C:\\Program Files");
}

// Catches a reader that opens a FIFO of the registry's name and blocks for
// ever: anything but a regular file is no registry.
TEST_F(WineRegistryTest, PipeInPlaceOfTheRegistryIsNoRegistry)
{
    const QString fifo = m_prefix.filePath(QStringLiteral("system.reg"));
    ASSERT_TRUE(QFile::remove(fifo));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    std::string value = "<unset>";
    EXPECT_TRUE(sonette::testing_support::returns_without_blocking(
        fifo.toStdString(), [&] { value = machine(kCurrentVersion, "ProgramFilesDir"); }));
    EXPECT_EQ(value, "");
}

// Catches any write to the registry files.
TEST_F(WineRegistryTest, FilesAreNeverWritten)
{
    const QString path = m_prefix.filePath(QStringLiteral("system.reg"));
    const QFileInfo before(path);
    machine(kCurrentVersion, "ProgramFilesDir");
    machine(kCurrentVersion, "Missing");
    machine("Software\\New\\Key", "Value");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(kSystemReg));
    EXPECT_EQ(QFileInfo(path).lastModified(), before.lastModified());
    EXPECT_EQ(QDir(m_prefix.path()).entryList(QDir::Files).size(), 2);
}

} // namespace
