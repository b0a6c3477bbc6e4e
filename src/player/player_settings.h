// The text forms of the player's settings.
#pragma once

#include <QString>

namespace sonette {

// The leading decimal number of the text, blanks in front skipped, rounded
// to whole twips; 0 when the text holds no number.
int read_number_setting(const QString& text);
// Decimal text with one leading blank when the value is not negative.
QString number_setting_text(int value);

// Set only when the text is exactly "True".
bool read_flag_setting(const QString& text);
QString flag_setting_text(bool value);

} // namespace sonette
