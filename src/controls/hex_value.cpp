// Hexadecimal digit texts and the colour-text rules of the controls.
#include "controls/hex_value.h"

#include "controls/rounding.h"

#include <cmath>

namespace sonette {
namespace {

int digit_value(QChar c)
{
    const char16_t code = c.unicode();
    if (code >= u'0' && code <= u'9')
        return code - u'0';
    if (code >= u'A' && code <= u'F')
        return code - u'A' + 10;
    return 0;
}

// Characters start to start + length - 1 (1-based); what lies past the end is left out.
QStringView piece(QStringView text, qsizetype start, qsizetype length)
{
    if (start > text.size())
        return {};
    return text.mid(start - 1, length);
}

int channel(QStringView digits) { return rounded_saturated<int>(hex_value(digits)); }

} // namespace

double hex_value(QStringView text)
{
    double result = 0;
    for (const QChar c : text)
        result = result * 16 + digit_value(c);
    return result;
}

QString normalised_colour_text(QString text)
{
    if (text.size() < 6)
        text.prepend(QString(6 - text.size(), u'0'));
    text.truncate(6);
    return text;
}

Rgb colour_from_text(QStringView text)
{
    return {channel(piece(text, 1, 2)), channel(piece(text, 3, 2)), channel(text.right(2))};
}

Rgb colour_from_pairs(QStringView text)
{
    return {channel(piece(text, 1, 2)), channel(piece(text, 3, 2)), channel(piece(text, 5, 2))};
}

QString colour_number_text(qint64 number)
{
    QString text = QString::number(std::max<qint64>(number, 0), 16).toUpper();
    if (text.size() < 6)
        text.prepend(QString(6 - text.size(), u'0'));
    return text;
}

qint64 colour_number(QStringView text) { return rounded_saturated<qint64>(hex_value(text)); }

} // namespace sonette
