// The language of the interface: Chinese, unless the user's locale is
// English. The Chinese texts are the source texts of every tr(); English
// comes from a translation built into the programs, and the tips and help
// have English files beside the Chinese ones.
#pragma once

#include <QString>

namespace sonette {

enum class InterfaceLanguage { Chinese, English };

// The language for the locale variables as POSIX ranks them for messages:
// the first of LC_ALL, LC_MESSAGES and LANG that is set decides. English
// ("en", "en_GB.UTF-8", "en_US@euro") gives English; anything else, the C
// and POSIX locales included, gives Chinese.
InterfaceLanguage language_of_locale(const QString& lc_all, const QString& lc_messages, const QString& lang);

// The language chosen at start (Chinese until one is chosen).
InterfaceLanguage interface_language();
void set_interface_language(InterfaceLanguage language);

// At start, once the application object exists: the language from the
// environment, and for English the translation installed in the
// application. A translation that cannot be loaded leaves a line in the log
// and the interface Chinese.
InterfaceLanguage install_interface_translation();

// The data file `file_name` of `dir` in the interface language: for English
// "SN_Tips.txt" is "SN_Tips_en.txt" when that file exists, else the Chinese one.
QString localized_data_file(const QString& dir, const QString& file_name);

} // namespace sonette
