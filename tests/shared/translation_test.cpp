// Tests of the English translation as committed and as built into the
// programs: every text translated, the placeholders and line breaks kept,
// and each translation found where the programs look for it.
#include "shared/interface_language.h"
#include "scoped_environment.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

// The text of an element, with Qt's <byte value="xd"/> for control characters.
QString element_text(QXmlStreamReader& xml)
{
    QString text;
    const QString name = xml.name().toString();
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != name) {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            const QString value = xml.attributes().value(QLatin1String("value")).toString();
            text += QChar(value.startsWith(u'x') ? value.mid(1).toInt(nullptr, 16) : value.toInt());
        }
        if (xml.atEnd())
            break;
    }
    return text;
}

std::vector<Message> read_messages(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = element_text(xml);
        } else if (xml.name() == QLatin1String("message")) {
            messages.push_back({context, {}, {}, false});
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().source = element_text(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            messages.back().unfinished = xml.attributes().value(QLatin1String("type")) != QLatin1String("");
            messages.back().translation = element_text(xml);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
        found.insert(m.captured());
    return found;
}

const QString kTranslation = QStringLiteral(SONETTE_SOURCE_DIR "/translations/sonette_en.ts");

// Catches a text left Chinese or half done in the English interface, a
// placeholder lost (the file name missing from a message), and a message
// whose line breaks no longer line up with the texts joined to it.
TEST(TranslationTest, EveryTextIsTranslatedWithItsPlaceholdersAndBreaks)
{
    const std::vector<Message> messages = read_messages(kTranslation);
    ASSERT_GT(messages.size(), 100u);
    static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    for (const Message& m : messages) {
        SCOPED_TRACE((m.context + QStringLiteral(": ") + m.source).toStdString());
        EXPECT_FALSE(m.unfinished);
        EXPECT_FALSE(m.translation.trimmed().isEmpty());
        EXPECT_FALSE(m.translation.contains(chinese)) << m.translation.toStdString();
        EXPECT_EQ(placeholders(m.translation), placeholders(m.source));
        EXPECT_EQ(m.translation.startsWith(QLatin1String("\r\n")), m.source.startsWith(QLatin1String("\r\n")));
        EXPECT_EQ(m.translation.count(u'\n'), m.source.count(u'\n'));
    }
}

// Catches a translation that is committed but not built into the programs,
// or built under other contexts than the code asks with.
TEST(TranslationTest, TheBuiltTranslationAnswersEveryText)
{
    sonette::testing_support::ScopedEnvironment environment;
    environment.set("LC_ALL", "en_US.UTF-8");
    ASSERT_EQ(sonette::install_interface_translation(), sonette::InterfaceLanguage::English);
    for (const Message& m : read_messages(kTranslation)) {
        const QByteArray context = m.context.toUtf8();
        const QByteArray source = m.source.toUtf8();
        EXPECT_EQ(QCoreApplication::translate(context.constData(), source.constData()), m.translation)
            << m.context.toStdString() << ": " << m.source.toStdString();
    }
    sonette::set_interface_language(sonette::InterfaceLanguage::Chinese);
}

} // namespace
