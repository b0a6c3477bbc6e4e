// The interface language and its translation.
#include "shared/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTranslator>

namespace sonette {

Q_LOGGING_CATEGORY(lcLanguage, "sonette.language")

namespace {

InterfaceLanguage g_language = InterfaceLanguage::Chinese;

constexpr char kEnglishTranslation[] = ":/sonette/i18n/sonette_en.qm";

bool is_english(const QString& locale)
{
    // language[_territory][.codeset][@modifier]
    return locale == QLatin1String("en") || locale.startsWith(QLatin1String("en_")) ||
           locale.startsWith(QLatin1String("en.")) || locale.startsWith(QLatin1String("en@"));
}

} // namespace

InterfaceLanguage language_of_locale(const QString& lc_all, const QString& lc_messages, const QString& lang)
{
    for (const QString* value : {&lc_all, &lc_messages, &lang}) {
        if (!value->isEmpty())
            return is_english(*value) ? InterfaceLanguage::English : InterfaceLanguage::Chinese;
    }
    return InterfaceLanguage::Chinese;
}

InterfaceLanguage interface_language() { return g_language; }

void set_interface_language(InterfaceLanguage language) { g_language = language; }

InterfaceLanguage install_interface_translation()
{
    const InterfaceLanguage language = language_of_locale(
        qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"));
    if (language == InterfaceLanguage::English) {
        // Lives as long as the application; installed once per program.
        static QTranslator translator;
        if (!translator.load(QString::fromLatin1(kEnglishTranslation)) ||
            !QCoreApplication::installTranslator(&translator)) {
            qCWarning(lcLanguage, "%s: the English translation cannot be loaded; the interface stays Chinese",
                      kEnglishTranslation);
            set_interface_language(InterfaceLanguage::Chinese);
            return InterfaceLanguage::Chinese;
        }
    }
    set_interface_language(language);
    return language;
}

QString localized_data_file(const QString& dir, const QString& file_name)
{
    const QString chinese = QDir(dir).filePath(file_name);
    if (g_language != InterfaceLanguage::English)
        return chinese;
    const QFileInfo info(file_name);
    const QString english = QDir(dir).filePath(info.completeBaseName() + QStringLiteral("_en.") + info.suffix());
    return QFileInfo::exists(english) ? english : chinese;
}

} // namespace sonette
