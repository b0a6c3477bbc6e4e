// The options both programs take on their command line: --help and
// --version, parsed with QCommandLineParser. Any argument that starts with
// '-' is an option ("--" ends them, so that a list whose name starts with
// '-' can still be named); the others are the program's words.
#pragma once

#include <QString>
#include <QStringList>

namespace sonette {

struct ProgramOptions {
    enum class Action {
        Run,
        ShowHelp,
        ShowVersion,
        // An unknown option or a missing value: `text` says which, for stderr.
        Refuse,
    };
    Action action = Action::Run;
    // The help, the version line or the refusal, ready to print.
    QString text;
    // The arguments that are no options, in order.
    QStringList words;
};

// What the help says of one program.
struct ProgramHelp {
    QString name;        // "Sonette"
    QString version;     // "3.0.0.265"
    QString description; // a sentence or two
    QString words;       // the usage line's words, "[列表文件名]"
    struct Word {
        QString name;
        QString description;
    };
    QList<Word> word_help;
};

// `arguments` as the program got them, its own name first.
ProgramOptions parse_program_options(const QStringList& arguments, const ProgramHelp& help);

} // namespace sonette
