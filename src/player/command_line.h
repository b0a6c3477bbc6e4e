// The player's command line: the options (--help, --version) and what the
// rest asks to open.
//
// An argument that starts with '-' is an option ("--" ends them, so that a
// list whose name starts with '-' can still be named). The other arguments
// name either media files, which play as a temporary list (what a file
// manager's "Open with" passes), or else one list: its name is the words
// joined by single blanks, relative to the program directory.
#pragma once

#include "shared/program_options.h"

#include <QString>
#include <QStringList>

namespace sonette {

// What a start asks the player to open; both empty: nothing in particular
// (a second start then brings the running player forward).
struct OpenRequest {
    QString list_name;
    // Absolute paths, in the order given; when there are any, there is no
    // list name.
    QStringList media_files;

    bool is_empty() const { return list_name.isEmpty() && media_files.isEmpty(); }
    bool operator==(const OpenRequest&) const = default;
};

struct CommandLine {
    using Action = ProgramOptions::Action;
    Action action = Action::Run;
    // The help, the version line or the error, ready to print.
    QString text;
    OpenRequest request;
};

// `arguments` as the program got them, its own name first. Media files are
// named relative to `working_dir`. Every argument names media files only
// when each one of them is such a file; otherwise they are the words of a
// list name.
CommandLine parse_command_line(const QStringList& arguments, const QString& working_dir);

} // namespace sonette
