// Where the programs find their parts and where the user's lists live.
//
// A portable program directory holds everything side by side: programs,
// libraries, tips and help, and the lists; it can be moved or copied whole.
// An installed layout spreads the same parts over <prefix>/bin,
// <prefix>/lib/sonette and <prefix>/share/sonette, and keeps the lists in
// the user's $XDG_DATA_HOME/Sonette, which then plays the role of the
// program directory for lists, the chooser and the generator.
#pragma once

#include <QString>

namespace sonette {

class ProgramLayout {
public:
    // A portable program directory: every part in `program_dir`. Implicit,
    // so that a plain directory stands for a portable layout.
    ProgramLayout(const QString& program_dir);

    // An installed layout with the programs in `program_dir`.
    static ProgramLayout installed(const QString& program_dir, const QString& list_dir);

    // The layout of the programs in `program_dir`: installed when the
    // private library folder ../lib/sonette lies beside it, portable
    // otherwise. `data_home` is $XDG_DATA_HOME, `home` the user's home (for
    // the default ~/.local/share when $XDG_DATA_HOME is unset or relative).
    static ProgramLayout detect(const QString& program_dir, const QString& data_home, const QString& home);

    bool is_portable() const { return m_portable; }
    // Sonette, Setwright.
    const QString& programs() const { return m_programs; }
    // libSNCtrlib.so, libSNCommon.so, libPathwick.so.
    const QString& libraries() const { return m_libraries; }
    // SN_Tips.txt, SN_Help.txt, the icon.
    const QString& data() const { return m_data; }
    // The *.lst files; relative list entries start here.
    const QString& lists() const { return m_lists; }

    // The file `file_name` of a deliverable, in the folder its kind lives in
    // (a "lib….so" among the libraries, anything else among the programs).
    QString deliverable_file(const QString& file_name) const;

private:
    ProgramLayout() = default;

    bool m_portable = true;
    QString m_programs;
    QString m_libraries;
    QString m_data;
    QString m_lists;
};

// The layout of the running program (from its own folder and the
// environment). For an installed layout the list folder is made, private
// to the user, when it is missing; a failure leaves a line in the log.
ProgramLayout running_program_layout(const QString& program_dir);

// Makes the missing folders on the way to `folder` private (0700), as the
// XDG base directory rules ask for folders made when writing below them.
// True when `folder` exists afterwards.
bool make_private_folders(const QString& folder);

} // namespace sonette
