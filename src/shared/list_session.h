// The current list of a program and how it changes: the chooser's lifetime,
// the change-list command and the call of the host's loader. Both programs
// have one; only the binding (the section of "LastList", the message title)
// and the loader differ.
//
// While a chooser waits for the user the host's windows are disabled; the
// load that follows a choice enables them again.
#pragma once

#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "shared/list_chooser.h"
#include "shared/window_requests.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace sonette {

class ListSession final : public QObject {
    Q_OBJECT
public:
    // Loads the list file at this path into the host's model and says what
    // it found; it reports its own failures.
    using Loader = std::function<LoadOutcome(const QString& list_path)>;
    enum class Binding { Player, Editor };

    ListSession(SettingsStore& settings, MessageBox& messages, WindowRequests& windows,
                Binding binding, QString program_dir, QString command_line, Loader loader,
                QObject* parent = nullptr);
    ~ListSession() override;

    // The chooser at start: command line, "LastList", a single list or the user.
    void start_up();
    // The change-list command: the user picks from the catalogue. A chooser
    // already waiting keeps the user's place in it.
    void change_list();
    // Reads the current list again (the reload commands); a temporary list
    // plays its files again.
    LoadOutcome reload();
    // A list name from outside (a second start of the program): settled the
    // way the command line settles it at start-up, loaded and remembered as
    // "LastList". A chooser waiting for the user gives way to it.
    void open_list(const QString& list_name);
    // Files that belong to no list file play as a temporary list: `play`
    // loads them now and again at every reload. No list name is current
    // while it plays and "LastList" stays as it was; a chooser closed
    // without a choice leaves it playing, and settling a list ends it. A
    // chooser waiting for the user gives way to it.
    void play_temporary_list(std::function<void()> play);
    bool has_temporary_list() const { return bool(m_temporary_list); }
    // The window of the chooser closed: with no list settled the program ends.
    void chooser_closed();
    // What the host does when start-up finds no list file at all, in place
    // of showing an empty chooser (the player turns to its generator).
    void set_no_list_handler(std::function<void()> handler) { m_no_list = std::move(handler); }

    const QString& current_list_name() const { return m_current_list_name; }
    // The editor saved the list of an empty catalogue ("/None/") under a new
    // name, which is the current list from now on.
    void name_new_list(const QString& list_name) { m_current_list_name = list_name; }
    // The file the current list name stands for.
    QString current_list_path() const;
    const QString& program_dir() const { return m_program_dir; }
    bool is_enabled() const { return m_enabled; }
    // The chooser while it waits for the user; nullptr otherwise.
    ListChooser* open_chooser() const { return m_chooser.get(); }

signals:
    void enabled_changed(bool enabled);
    // The program is to end now: a chooser closed with no list to use.
    void end_program();

private:
    void open_chooser(ChooserStart start, const QString& command_line);
    void dismiss_chooser();
    LoadOutcome accept(const QString& list_name);
    void set_enabled(bool enabled);
    ChooserHost host();

    SettingsStore& m_settings;
    MessageBox& m_messages;
    WindowRequests& m_windows;
    Binding m_binding;
    QString m_program_dir;
    QString m_command_line;
    Loader m_loader;
    std::function<void()> m_no_list;
    QString m_current_list_name;
    std::unique_ptr<ListChooser> m_chooser;
    // A chooser that gave way while its window was open; the window may use
    // it until it is gone.
    std::unique_ptr<ListChooser> m_dismissed_chooser;
    std::function<void()> m_temporary_list;
    bool m_enabled = true;
};

} // namespace sonette
