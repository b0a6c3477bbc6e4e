// The logic of the editor window fm_editor: the list open for editing, the
// operation log, the change-list command with its chooser, loading (load_ps),
// saving, delete, invert, the selection and focus both views show, the add
// and move windows' effect on the list, and the close question.
//
// Views are told about changes in about-to / done pairs around a whole
// command, so one command is one reset or one batch for them.
#pragma once

#include "editor/editor_list.h"
#include "editor/operation_log.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "shared/list_chooser.h"
#include "shared/list_session.h"
#include "shared/window_requests.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace sonette {

struct EditorServices {
    SettingsStore& settings;
    MessageBox& messages;
    const Clock& clock;
};

class Editor final : public QObject {
    Q_OBJECT
public:
    // The chooser, the add window and the move window are asked for through
    // windows, by role.
    Editor(EditorServices services, WindowRequests& windows, QString program_dir,
           QString command_line, QObject* parent = nullptr);
    ~Editor() override;

    const EditorList& list() const { return m_list; }
    const OperationLog& log() const { return m_log; }
    const QString& current_list_name() const { return m_session.current_list_name(); }
    // Disabled while the chooser waits and while the move window is open.
    bool is_enabled() const { return m_enabled; }
    // The focused entry of both views, or -1.
    int focus() const { return m_focus; }
    // The chooser while it waits for the user; nullptr otherwise.
    ListChooser* open_chooser() const { return m_session.open_chooser(); }

    // When the window loads: the list is settled by the command line,
    // "LastList", a single list or the user.
    void start();
    // cmChangeList: closes the add and move windows, then the user picks a
    // list from the catalogue.
    void change_list();
    // The chooser's window closed (after a choice or without one).
    void chooser_closed();

    // cm_ok: writes the list; logged only when it was written.
    void save();
    // cm_del.
    void delete_selected();
    // cm_opp: every flag inverted, the focus kept.
    void invert_selection();
    // A click or Space on an entry of either view: focus and toggle it.
    void toggle(int row);
    // The arrow keys: the focus moves, no flag changes.
    void set_focus(int row);

    // cm_add. Opening it again while it is open only asks to bring it up.
    void open_add();
    bool is_add_open() const { return m_add_open; }
    // The add window cannot change the list while the move window is open.
    bool can_add() const { return m_add_open && !m_move_open; }
    // Appends the files as one batch, one log line each; the focus goes to
    // the last one.
    void add_files(const std::vector<QString>& paths);
    void close_add();

    // cm_move: disables the window and offers the unselected entries.
    void open_move();
    bool is_move_open() const { return m_move_open; }
    // The file names of the unselected entries, in list order.
    const std::vector<QString>& move_targets() const { return m_move_targets; }
    // 确认 with the chosen line of move_targets (-1: none): moves the
    // selected entries after the first unselected entry of that name, then
    // closes the move window.
    void confirm_move(int target_row);
    // 放弃, Esc, the close box: closes the move window, nothing changes.
    void cancel_move();

    // cm_about and img_about.
    void show_about() { m_windows.show_window(WindowRole::About); }

    // The close box or cm_cancel: true when the program is to end now.
    bool request_close();

signals:
    void enabled_changed(bool enabled);
    void entries_about_to_reset();
    void entries_reset();
    void entries_about_to_append(int first, int last);
    void entries_appended();
    // Flags of these rows changed.
    void selection_changed(int first, int last);
    void focus_changed(int row);
    void log_about_to_append(int first, int last);
    void log_appended();
    // The add window closed: the editor is centred again.
    void add_window_closed();
    // The program is to end now (no list settled when the chooser closed).
    void end_program();

private:
    // The loader the chooser calls (load_ps): reads the list into the
    // entries. A missing file (or "/None/") gives an empty list that the
    // first save creates; a file that exists but cannot be read is reported
    // and is never saved over.
    LoadOutcome load_ps(const QString& list_path);
    void update_enabled();
    void append_log_head(const QString& head);
    void append_log_entries(const QString& prefix, const std::vector<QString>& names);
    // A command that rearranges the entries: the views are reset around it.
    template <typename Change>
    void reset_entries(const Change& change);
    void show_error(const QString& text);

    EditorServices m_services;
    WindowRequests& m_windows;
    QString m_program_dir;
    ListSession m_session;
    EditorList m_list;
    OperationLog m_log;
    int m_focus = -1;
    bool m_enabled = true;
    bool m_add_open = false;
    bool m_move_open = false;
    std::vector<QString> m_move_targets;
    // Why the current list must not be saved over (it exists but could not
    // be read); empty when saving is fine.
    QString m_unreadable_error;
};

} // namespace sonette
