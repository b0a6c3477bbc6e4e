#include "player/player_settings.h"

#include <cmath>

namespace sonette {

int read_number_setting(const QString& text)
{
    qsizetype pos = 0;
    while (pos < text.size() && text.at(pos).isSpace())
        ++pos;
    const qsizetype start = pos;
    if (pos < text.size() && (text.at(pos) == QLatin1Char('-') || text.at(pos) == QLatin1Char('+')))
        ++pos;
    bool has_digit = false;
    while (pos < text.size() && text.at(pos).isDigit() && text.at(pos).unicode() < 128) {
        ++pos;
        has_digit = true;
    }
    if (pos < text.size() && text.at(pos) == QLatin1Char('.')) {
        ++pos;
        while (pos < text.size() && text.at(pos).isDigit() && text.at(pos).unicode() < 128) {
            ++pos;
            has_digit = true;
        }
    }
    if (!has_digit)
        return 0;
    const double value = text.mid(start, pos - start).toDouble();
    constexpr double kIntLimit = 2147483647.0;
    return static_cast<int>(std::lround(std::fmax(-kIntLimit, std::fmin(kIntLimit, value))));
}

QString number_setting_text(int value)
{
    const QString digits = QString::number(value);
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

bool read_flag_setting(const QString& text) { return text == QLatin1String("True"); }

QString flag_setting_text(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace sonette
