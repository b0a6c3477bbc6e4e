// The list chooser of both programs: settles the current list name (from the
// command line, the "LastList" setting, a single list file, or the user),
// hands it to the host, which loads it, and remembers it as "LastList"; it
// can also rename list files.
//
// The current list name is one text per program, owned by the host. It is ""
// until a list is settled, and "/None/" when the catalogue was empty when the
// chooser looked; the chooser reports the name it settled through list_name()
// and the host's accept call, and never writes into the host's text.
#pragma once

#include "platform/message_box.h"
#include "platform/settings_store.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace sonette {

inline const QString kNoListYet;                              // ""
inline const QString kEmptyCatalogue = QStringLiteral("/None/");

// What the host's loader made of a list.
enum class LoadOutcome {
    Loaded,
    // No file of that name: the host says so; the name is still remembered.
    Missing,
    // The file exists but is no list (unreadable, not text, too large): the
    // name is not remembered, so the next start does not run into it again.
    Unusable,
};

// What differs between the two programs.
struct ChooserHost {
    QString settings_section; // where "LastList" lives
    QString message_title;
    // Takes the settled name as the host's current list name and loads it.
    std::function<LoadOutcome(const QString& list_name)> accept;

    static ChooserHost player(std::function<LoadOutcome(const QString&)> load_pls);
    static ChooserHost editor(std::function<LoadOutcome(const QString&)> load_ps);
};

// Why the chooser opens. At start-up it settles the name by itself where it
// can; the change-list command always lets the user pick from the catalogue,
// since settling by the command line or "LastList" again would only bring
// back the list already in use.
enum class ChooserStart { StartUp, ChangeList };

// The arguments after the program name, joined by single blanks.
QString command_line_text(const QStringList& arguments_after_program);

// The "*.lst" files of the program directory (the pattern matched without
// regard to case), sorted by name without regard to case, hidden files left
// out.
QStringList list_catalogue(const QString& program_dir);

class ListChooser {
public:
    enum class Opening { Accepted, WaitingForUser };
    enum class Closing { EndProgram, Closed };

    // current_list_name is the host's name when the chooser opens.
    ListChooser(SettingsStore& settings, MessageBox& messages, QString program_dir,
                QString command_line, QString current_list_name, ChooserHost host);

    // Runs once each time the window opens. Accepted: the list is settled and
    // loaded, and the window is never shown. At start-up a "LastList" whose
    // file is gone is passed over; a name on the command line is taken as it
    // is, so that its message tells the user what went wrong.
    Opening open(ChooserStart start);

    // The current list name as the chooser has settled it so far.
    const QString& list_name() const { return m_list_name; }
    const QStringList& catalogue() const { return m_catalogue; }
    int selection() const { return m_selection; }
    bool rename_enabled() const { return m_rename_enabled; }
    const QString& new_name() const { return m_new_name; }
    // Accepted by open() or choose(): the window is to close.
    bool is_accepted() const { return m_accepted; }

    // Moves the selection (keys, pointer); rows outside the list select nothing.
    void select(int row);
    // A click on an entry: selects it and offers its name for renaming.
    void click(int row);
    void set_new_name(const QString& text) { m_new_name = text; }
    // cmChoise or a double click: accepts the selected entry; with nothing
    // selected nothing happens.
    void choose();
    // cmChangeName: renames the selected list to the new name.
    void rename();
    // The window closes: with no list settled the host program ends.
    Closing close() const;

private:
    void accept(const QString& list_name);
    void remember(const QString& list_name, LoadOutcome outcome);
    bool opens_from_last_list();
    void fill_list();
    QString list_path(const QString& name) const;

    SettingsStore& m_settings;
    MessageBox& m_messages;
    QString m_program_dir;
    QString m_command_line;
    QString m_list_name;
    ChooserHost m_host;

    QStringList m_catalogue;
    int m_selection = -1;
    bool m_rename_enabled = false;
    QString m_new_name;
    bool m_accepted = false;
};

} // namespace sonette
