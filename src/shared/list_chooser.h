// The list chooser of both programs: settles the current list name (from the
// command line, the "LastList" setting, a single list file, or the user),
// stores it and calls the host's loader; it can also rename list files.
//
// The current list name is one text per program, owned by the host and
// changed only here. It is "" until a list is settled, and "/None/" when the
// catalogue was empty when the chooser looked.
#pragma once

#include "platform/message_box.h"
#include "platform/settings_store.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace sonette {

inline const QString kNoListYet;                              // ""
inline const QString kEmptyCatalogue = QStringLiteral("/None/");

// What differs between the two programs.
struct ChooserHost {
    QString settings_section; // where "LastList" lives
    QString message_title;
    std::function<void()> loader;

    static ChooserHost player(std::function<void()> load_pls);
    static ChooserHost editor(std::function<void()> load_ps);
};

// The arguments after the program name, joined by single blanks.
QString command_line_text(const QStringList& arguments_after_program);

// The "*.lst" files of the program directory, sorted by name, hidden files
// left out.
QStringList list_catalogue(const QString& program_dir);

class ListChooser {
public:
    enum class Opening { Accepted, WaitingForUser };
    enum class Closing { EndProgram, Closed };

    ListChooser(SettingsStore& settings, MessageBox& messages, QString program_dir,
                QString command_line, QString& current_list_name, ChooserHost host);

    // Runs once each time the window opens. Accepted: the list is settled and
    // loaded, and the window is never shown.
    Opening open();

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
    // cmChoise or a double click: accepts the selected entry, if any.
    void choose();
    // cmChangeName: renames the selected list to the new name.
    void rename();
    // The window closes: with no list settled the host program ends.
    Closing close() const;

private:
    void accept();
    void fill_list();
    QString list_path(const QString& name) const;

    SettingsStore& m_settings;
    MessageBox& m_messages;
    QString m_program_dir;
    QString m_command_line;
    QString& m_current_list_name;
    ChooserHost m_host;

    QStringList m_catalogue;
    int m_selection = -1;
    bool m_rename_enabled = false;
    QString m_new_name;
    bool m_accepted = false;
};

} // namespace sonette
