// Tests of the interface language: which locales give English, the English
// data files, and the translation built into the programs.
#include "shared/interface_language.h"
#include "scoped_environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using sonette::InterfaceLanguage;

// Catches English lost for a territory or codeset, a C or POSIX locale taken
// for English, and the POSIX order of the variables ignored.
TEST(InterfaceLanguageTest, LanguageOfTheLocale)
{
    const struct {
        const char* lc_all;
        const char* lc_messages;
        const char* lang;
        InterfaceLanguage expected;
    } cases[] = {
        {"", "", "en_US.UTF-8", InterfaceLanguage::English},
        {"", "", "en", InterfaceLanguage::English},
        {"", "", "en_GB@euro", InterfaceLanguage::English},
        {"", "", "en.UTF-8", InterfaceLanguage::English},
        {"", "", "zh_CN.UTF-8", InterfaceLanguage::Chinese},
        {"", "", "C", InterfaceLanguage::Chinese},
        {"", "", "C.UTF-8", InterfaceLanguage::Chinese},
        {"", "", "POSIX", InterfaceLanguage::Chinese},
        {"", "", "", InterfaceLanguage::Chinese},
        {"", "", "de_DE.UTF-8", InterfaceLanguage::Chinese},
        {"", "", "eno", InterfaceLanguage::Chinese},
        {"C", "", "en_US.UTF-8", InterfaceLanguage::Chinese},
        {"", "C", "en_US.UTF-8", InterfaceLanguage::Chinese},
        {"", "en_US.UTF-8", "zh_CN.UTF-8", InterfaceLanguage::English},
        {"en_US.UTF-8", "zh_CN.UTF-8", "C", InterfaceLanguage::English},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sonette::language_of_locale(QString::fromLatin1(c.lc_all), QString::fromLatin1(c.lc_messages),
                                              QString::fromLatin1(c.lang)),
                  c.expected)
            << "LC_ALL=" << c.lc_all << " LC_MESSAGES=" << c.lc_messages << " LANG=" << c.lang;
}

class LanguageStateTest : public ::testing::Test {
protected:
    void TearDown() override { sonette::set_interface_language(InterfaceLanguage::Chinese); }
};

// Catches an English interface that shows the Chinese tips although the
// English file is there, or shows nothing when it is missing.
TEST_F(LanguageStateTest, EnglishDataFileWhenThere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString chinese = dir.filePath(QStringLiteral("SN_Tips.txt"));
    const QString english = dir.filePath(QStringLiteral("SN_Tips_en.txt"));
    const QString help = dir.filePath(QStringLiteral("SN_Help.txt"));
    for (const QString& path : {chinese, english}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(sonette::localized_data_file(dir.path(), QStringLiteral("SN_Tips.txt")), chinese);
    sonette::set_interface_language(InterfaceLanguage::English);
    EXPECT_EQ(sonette::localized_data_file(dir.path(), QStringLiteral("SN_Tips.txt")), english);
    EXPECT_EQ(sonette::localized_data_file(dir.path(), QStringLiteral("SN_Help.txt")), help);
}

// Catches a translation that is not built into the program, not installed
// for an English locale, or installed for a C locale.
TEST_F(LanguageStateTest, TranslationFollowsTheLocale)
{
    sonette::testing_support::ScopedEnvironment environment;
    const auto caption = [] { return QCoreApplication::translate("sonette::TipsBrowser", "你知道吗？"); };
    environment.set("LC_ALL", "C");
    EXPECT_EQ(sonette::install_interface_translation(), InterfaceLanguage::Chinese);
    EXPECT_EQ(sonette::interface_language(), InterfaceLanguage::Chinese);
    EXPECT_EQ(caption(), QStringLiteral("你知道吗？"));

    environment.set("LC_ALL", "en_US.UTF-8");
    EXPECT_EQ(sonette::install_interface_translation(), InterfaceLanguage::English);
    EXPECT_EQ(sonette::interface_language(), InterfaceLanguage::English);
    EXPECT_EQ(caption(), QStringLiteral("Did you know?"));
}

} // namespace
