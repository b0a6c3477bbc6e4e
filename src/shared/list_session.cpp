#include "shared/list_session.h"

#include <QDir>

#include <utility>

namespace sonette {

ListSession::ListSession(SettingsStore& settings, MessageBox& messages, WindowRequests& windows,
                         Binding binding, QString program_dir, QString command_line,
                         Loader loader, QObject* parent)
    : QObject(parent),
      m_settings(settings),
      m_messages(messages),
      m_windows(windows),
      m_binding(binding),
      m_program_dir(std::move(program_dir)),
      m_command_line(std::move(command_line)),
      m_loader(std::move(loader))
{
}

ListSession::~ListSession() = default;

void ListSession::start_up() { open_chooser(ChooserStart::StartUp, m_command_line); }

void ListSession::change_list() { open_chooser(ChooserStart::ChangeList, m_command_line); }

void ListSession::open_list(const QString& list_name)
{
    if (list_name.isEmpty())
        return;
    dismiss_chooser();
    // A name on the command line is always accepted at once.
    open_chooser(ChooserStart::StartUp, list_name);
}

void ListSession::play_temporary_list(std::function<void()> play)
{
    dismiss_chooser();
    m_temporary_list = std::move(play);
    m_current_list_name = kNoListYet;
    reload();
}

void ListSession::dismiss_chooser()
{
    if (!m_chooser)
        return;
    m_dismissed_chooser = std::move(m_chooser);
    // Its closing finds no chooser waiting, so it ends nothing.
    m_windows.close_window(WindowRole::Chooser);
}

void ListSession::open_chooser(ChooserStart start, const QString& command_line)
{
    if (m_chooser)
        return;
    set_enabled(false);
    m_chooser = std::make_unique<ListChooser>(m_settings, m_messages, m_program_dir,
                                              command_line, m_current_list_name, host());
    const ListChooser::Opening opening = m_chooser->open(start);
    // Settled or not, the chooser's name is the program's from now on
    // ("/None/" when it found no list at all).
    m_current_list_name = m_chooser->list_name();
    if (opening == ListChooser::Opening::Accepted) {
        m_chooser.reset();
        return;
    }
    if (start == ChooserStart::StartUp && m_current_list_name == kEmptyCatalogue && m_no_list) {
        m_chooser.reset();
        set_enabled(true);
        m_no_list();
        return;
    }
    m_windows.show_window(WindowRole::Chooser);
}

ChooserHost ListSession::host()
{
    auto accept_list = [this](const QString& list_name) { return accept(list_name); };
    return m_binding == Binding::Player ? ChooserHost::player(accept_list)
                                        : ChooserHost::editor(accept_list);
}

LoadOutcome ListSession::accept(const QString& list_name)
{
    m_temporary_list = nullptr;
    m_current_list_name = list_name;
    return reload();
}

LoadOutcome ListSession::reload()
{
    if (m_temporary_list) {
        m_temporary_list();
        set_enabled(true);
        return LoadOutcome::Loaded;
    }
    const LoadOutcome outcome = m_loader ? m_loader(current_list_path()) : LoadOutcome::Missing;
    // The windows stay usable whatever the load found, so that another list
    // can be chosen or the program quit.
    set_enabled(true);
    return outcome;
}

void ListSession::chooser_closed()
{
    if (!m_chooser)
        return;
    const ListChooser::Closing closing = m_chooser->close();
    m_chooser.reset();
    // No list was ever settled, but the temporary list plays on.
    if (closing == ListChooser::Closing::EndProgram && m_temporary_list) {
        set_enabled(true);
        return;
    }
    if (closing == ListChooser::Closing::EndProgram) {
        emit end_program();
        return;
    }
    if (m_current_list_name == kEmptyCatalogue) {
        // The editor opens an empty list, named at its first save. The
        // player's windows would stay disabled with no way on, so it ends
        // as it does when no list was settled at all.
        if (m_binding == Binding::Editor)
            reload();
        else
            emit end_program();
        return;
    }
    // Closed without a choice: the list in use goes on.
    set_enabled(true);
}

QString ListSession::current_list_path() const
{
    return QDir(m_program_dir).filePath(m_current_list_name);
}

void ListSession::set_enabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabled_changed(m_enabled);
}

} // namespace sonette
