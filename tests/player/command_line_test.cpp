// The player's command line: options, media files and list names.
#include "player/command_line.h"
#include "player/media_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>
#include <sys/stat.h>

namespace sonette {
namespace {

class CommandLineTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        write("song.MP3", "ID3\x03");
        write("noext", QByteArray("RIFF\0\0\0\0WAVE", 12));
        write("两只老虎.flac", "fLaC");
        write("notes.txt", "just text\n");
        write("Evening set.lst", "/m/a.mp3\r\n");
        write("binary.lst", QByteArray("\0\0", 2));
        ASSERT_TRUE(QDir(dir.path()).mkdir("folder.mp3"));
        ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe.mp3")).constData(), 0600), 0);
    }

    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    CommandLine parse(const QStringList& arguments)
    {
        return parse_command_line(QStringList{QStringLiteral("/opt/bin/Sonette")} + arguments,
                                  dir.path());
    }

    QTemporaryDir dir;
};

// A media file is one by its extension or by content that is no text; a
// list, a text file, a folder, a pipe (which would block the reader) and a
// missing file are not.
TEST_F(CommandLineTest, MediaFilesByExtensionOrContent)
{
    const struct {
        const char* name;
        bool media;
    } cases[] = {
        {"song.MP3", true},      {"noext", true},         {"两只老虎.flac", true},
        {"notes.txt", false},    {"Evening set.lst", false}, {"binary.lst", false},
        {"folder.mp3", false},   {"pipe.mp3", false},     {"missing.mp3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(is_media_file(path(QString::fromUtf8(c.name))), c.media);
    }
    QStringList types = media_mime_types();
    EXPECT_TRUE(types.contains(QStringLiteral("audio/mpeg")));
    EXPECT_EQ(types.removeDuplicates(), 0);
}

// Media files, named relative to the working folder or absolutely, play in
// the order given; anything else is the words of one list name, as before.
TEST_F(CommandLineTest, WhatTheArgumentsOpen)
{
    const struct {
        QStringList arguments;
        OpenRequest request;
    } cases[] = {
        {{}, {}},
        {{"Evening", "set.lst"}, {"Evening set.lst", {}}},
        {{"Evening set.lst"}, {"Evening set.lst", {}}},
        {{"song.MP3"}, {{}, {path("song.MP3")}}},
        {{path("两只老虎.flac"), "./noext"}, {{}, {path("两只老虎.flac"), path("noext")}}},
        // One argument that is no media file makes all of them a name.
        {{"song.MP3", "notes.txt"}, {"song.MP3 notes.txt", {}}},
        {{"missing.mp3"}, {"missing.mp3", {}}},
        // "--" ends the options: a list may start with '-'.
        {{"--", "-odd.lst"}, {"-odd.lst", {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char('|')).toStdString());
        const CommandLine line = parse(c.arguments);
        EXPECT_EQ(line.action, CommandLine::Action::Run);
        EXPECT_EQ(line.request.list_name, c.request.list_name);
        EXPECT_EQ(line.request.media_files, c.request.media_files);
    }
}

// The options never become a list name; an unknown one is refused with a
// line for stderr instead of being taken for a list.
TEST_F(CommandLineTest, Options)
{
    const struct {
        QStringList arguments;
        CommandLine::Action action;
        const char* text_contains;
    } cases[] = {
        {{"--help"}, CommandLine::Action::ShowHelp, "--version"},
        {{"-h"}, CommandLine::Action::ShowHelp, "用法：Sonette "},
        {{"--version"}, CommandLine::Action::ShowVersion, "Sonette 3.0"},
        {{"-v", "Evening set.lst"}, CommandLine::Action::ShowVersion, "Sonette 3.0"},
        {{"--volume=3"}, CommandLine::Action::Refuse, "volume"},
        {{"Evening", "-x"}, CommandLine::Action::Refuse, "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char('|')).toStdString());
        const CommandLine line = parse(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_TRUE(line.text.contains(QString::fromUtf8(c.text_contains)))
            << line.text.toStdString();
        EXPECT_TRUE(line.request.is_empty());
    }
}

} // namespace
} // namespace sonette
