#include "player/command_line.h"

#include "player/media_files.h"
#include "shared/list_chooser.h"
#include "shared/version.h"

#include <QCoreApplication>
#include <QDir>

namespace sonette {

namespace {

ProgramHelp player_help()
{
    return {QStringLiteral("Sonette"),
            QLatin1String(versions::sonette::kText),
            QCoreApplication::translate("sonette::CommandLine", "Sonette 播放列表中的音乐。列表文件在程序目录中，名称可以包含空格；"
               "音乐文件作为临时列表播放，不改变上次的列表。"),
            QCoreApplication::translate("sonette::CommandLine", "[列表文件名 | 音乐文件...]"),
            {{QStringLiteral("list"), QCoreApplication::translate("sonette::CommandLine", "列表文件名（各个词以空格连接）。")},
             {QStringLiteral("files"), QCoreApplication::translate("sonette::CommandLine", "要播放的音乐文件。")}}};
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
    const ProgramOptions options = parse_program_options(arguments, player_help());
    CommandLine result{options.action, options.text, {}};
    if (options.action != CommandLine::Action::Run)
        return result;
    result.request.media_files = media_files_of(options.words, working_dir);
    if (result.request.media_files.isEmpty())
        result.request.list_name = command_line_text(options.words);
    return result;
}

} // namespace sonette
