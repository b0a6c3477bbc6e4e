#include "player/command_line.h"

#include "player/media_files.h"
#include "shared/list_chooser.h"
#include "shared/version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace sonette {

namespace {

QString version_line()
{
    return QStringLiteral("Sonette %1\n").arg(QLatin1String(versions::sonette::kText));
}

// The parser's own help names the executable only when an application object
// exists; this one is read before there is one, so it is written here.
QString help_text(const QCommandLineParser& parser, const QString& program)
{
    QString help = parser.helpText();
    const qsizetype end_of_usage = help.indexOf(QLatin1Char('\n'));
    const QString usage = QCoreApplication::translate("sonette::CommandLine", "用法：%1 [选项] [列表文件名 | 音乐文件...]").arg(program);
    return usage + help.mid(end_of_usage);
}

QStringList media_files_of(const QStringList& words, const QString& working_dir)
{
    QStringList files;
    const QDir base(working_dir);
    for (const QString& word : words) {
        const QString path = QDir::cleanPath(base.absoluteFilePath(word));
        if (!is_media_file(path))
            return {};
        files << path;
    }
    return files;
}

} // namespace

CommandLine parse_command_line(const QStringList& arguments, const QString& working_dir)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("sonette::CommandLine", "Sonette 播放列表中的音乐。列表文件在程序目录中，名称可以包含空格；"
           "音乐文件作为临时列表播放，不改变上次的列表。"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("sonette::CommandLine", "显示本帮助并退出。"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("sonette::CommandLine", "显示版本并退出。"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("list"), QCoreApplication::translate("sonette::CommandLine", "列表文件名（各个词以空格连接）。"),
                                 QCoreApplication::translate("sonette::CommandLine", "[列表文件名]"));
    parser.addPositionalArgument(QStringLiteral("files"), QCoreApplication::translate("sonette::CommandLine", "要播放的音乐文件。"),
                                 QCoreApplication::translate("sonette::CommandLine", "[音乐文件...]"));

    CommandLine result;
    const QString program = arguments.isEmpty() ? QStringLiteral("Sonette")
                                                : QFileInfo(arguments.first()).fileName();
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::Refuse;
        result.text = QStringLiteral("%1: %2\n%3\n")
                          .arg(program, parser.errorText(),
                               QCoreApplication::translate("sonette::CommandLine", "用 %1 --help 查看可用的选项。").arg(program));
        return result;
    }
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::ShowHelp;
        result.text = help_text(parser, program);
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::ShowVersion;
        result.text = version_line();
        return result;
    }
    const QStringList words = parser.positionalArguments();
    result.request.media_files = media_files_of(words, working_dir);
    if (result.request.media_files.isEmpty())
        result.request.list_name = command_line_text(words);
    return result;
}

} // namespace sonette
