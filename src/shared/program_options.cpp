#include "shared/program_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace sonette {

namespace {

// The parser's own help names the executable only when an application object
// exists; the options are read before there is one, so the usage line is
// written here.
QString help_text(const QCommandLineParser& parser, const QString& program, const QString& words)
{
    const QString help = parser.helpText();
    return QCoreApplication::translate("sonette::CommandLine", "用法：%1 [选项] %2").arg(program, words) + help.mid(help.indexOf(QLatin1Char('\n')));
}

} // namespace

ProgramOptions parse_program_options(const QStringList& arguments, const ProgramHelp& help)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(help.description);
    const QCommandLineOption help_option({QStringLiteral("h"), QStringLiteral("help")},
                                         QCoreApplication::translate("sonette::CommandLine", "显示本帮助并退出。"));
    const QCommandLineOption version_option({QStringLiteral("v"), QStringLiteral("version")},
                                            QCoreApplication::translate("sonette::CommandLine", "显示版本并退出。"));
    parser.addOption(help_option);
    parser.addOption(version_option);
    for (const ProgramHelp::Word& word : help.word_help)
        parser.addPositionalArgument(word.name, word.description);

    ProgramOptions result;
    const QString program =
        arguments.isEmpty() ? help.name : QFileInfo(arguments.first()).fileName();
    if (!parser.parse(arguments)) {
        result.action = ProgramOptions::Action::Refuse;
        result.text = QStringLiteral("%1: %2\n%3\n")
                          .arg(program, parser.errorText(),
                               QCoreApplication::translate("sonette::CommandLine", "用 %1 --help 查看可用的选项。").arg(program));
    } else if (parser.isSet(help_option)) {
        result.action = ProgramOptions::Action::ShowHelp;
        result.text = help_text(parser, program, help.words);
    } else if (parser.isSet(version_option)) {
        result.action = ProgramOptions::Action::ShowVersion;
        result.text = QStringLiteral("%1 %2\n").arg(help.name, help.version);
    } else {
        result.words = parser.positionalArguments();
    }
    return result;
}

} // namespace sonette
