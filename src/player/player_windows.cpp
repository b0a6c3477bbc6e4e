#include "player/player_windows.h"

#include "player/fm_help.h"
#include "player/fm_copy.h"
#include "player/fm_destination.h"
#include "player/fm_listcreator.h"
#include "player/fm_mu.h"
#include "player/fm_player.h"
#include "player/fm_playlist.h"
#include "player/fm_tip.h"
#include "player/player_logic.h"
#include "player/player_menu.h"
#include "shared/fmChoise.h"
#include "shared/fm_about.h"

#include <QCursor>
#include <QDir>
#include <QLoggingCategory>
#include <QMenu>

namespace sonette {

namespace {
Q_LOGGING_CATEGORY(lcWindows, "sonette.windows")
} // namespace

PlayerWindows::PlayerWindows(QtWindowEffects& effects) : m_effects(effects) {}

PlayerWindows::~PlayerWindows() { destroy_windows(); }

void PlayerWindows::destroy_windows()
{
    for (auto& [role, window] : m_windows)
        delete window.data();
    m_windows.clear();
    m_strip.reset();
}

void PlayerWindows::create_strip(PlayerLogic& logic)
{
    m_logic = &logic;
    m_strip = std::make_unique<fm_player>(logic, menu_commands());
    m_effects.attach(WindowRole::Player, m_strip.get());
    QObject::connect(&logic.behaviour, &WindowBehaviour::tray_menu_requested, m_strip.get(),
                     [this] { pop_up_strip_menu(); });
}

void PlayerWindows::pop_up_strip_menu()
{
    // The strip is hidden in the tray; its menu pops up on its own.
    if (m_strip)
        m_strip->menu()->popup(QCursor::pos());
}

MenuCommands PlayerWindows::menu_commands()
{
    MenuCommands commands;
    if (!m_logic)
        return commands;
    PlayerLogic& logic = *m_logic;
    commands.reload = [&logic] { logic.session.reload(); };
    commands.editor = [&logic] { logic.controller.start_editor(); };
    commands.creator = [this] { show_window(WindowRole::Generator); };
    commands.copy = [this] { show_window(WindowRole::Copy); };
    commands.change_list = [&logic] { logic.session.change_list(); };
    commands.quit = [&logic] { logic.controller.quit(); };
    commands.about = [this] { show_window(WindowRole::About); };
    commands.help = [this] { show_window(WindowRole::Help); };
    commands.tip = [this] { show_window(WindowRole::Tips); };
    return commands;
}

QWidget* PlayerWindows::window_of(WindowRole role) const
{
    if (role == WindowRole::Player)
        return m_strip.get();
    const auto found = m_windows.find(role);
    return found == m_windows.end() ? nullptr : found->second.data();
}

void PlayerWindows::show_window(WindowRole role)
{
    QWidget* window = window_of(role);
    if (!window)
        window = make_window(role);
    if (!window)
        return;
    window->show();
}

void PlayerWindows::hide_window(WindowRole role)
{
    if (QWidget* window = window_of(role))
        window->hide();
}

void PlayerWindows::close_window(WindowRole role)
{
    if (role == WindowRole::Player)
        return; // the strip lives as long as the program
    if (QWidget* window = window_of(role))
        window->close();
}

bool PlayerWindows::is_window_shown(WindowRole role) const
{
    const QWidget* window = window_of(role);
    return window && window->isVisible();
}

QWidget* PlayerWindows::make_window(WindowRole role)
{
    QWidget* window = nullptr;
    switch (role) {
    case WindowRole::Chooser: window = make_chooser(); break;
    case WindowRole::Tips: window = make_tips(); break;
    case WindowRole::Help: window = make_help(); break;
    case WindowRole::About: window = make_about(); break;
    case WindowRole::Generator: window = make_generator(); break;
    case WindowRole::DirectoryChooser: window = make_directory_chooser(); break;
    case WindowRole::Copy: window = make_copy(); break;
    case WindowRole::Playlist: window = make_playlist(); break;
    case WindowRole::Compact: window = make_compact(); break;
    case WindowRole::Player:
    // The editor's own windows are none of the player's.
    case WindowRole::Editor:
    case WindowRole::ChooseFile:
    case WindowRole::MoveTo: break;
    }
    if (!window) {
        qCWarning(lcWindows) << "no window can be made for role" << static_cast<int>(role);
        return nullptr;
    }
    m_windows[role] = window;
    m_effects.attach(role, window);
    // Its setup goes through the effects, which know the window only now.
    if (role == WindowRole::Compact)
        m_logic->compact.window_loaded();
    return window;
}

QWidget* PlayerWindows::make_compact()
{
    return m_logic ? new fm_mu(*m_logic, menu_commands()) : nullptr;
}

QWidget* PlayerWindows::make_playlist()
{
    return m_logic ? new fm_playlist(*m_logic, menu_commands()) : nullptr;
}

QWidget* PlayerWindows::make_chooser()
{
    ListChooser* chooser = m_logic ? m_logic->session.open_chooser() : nullptr;
    if (!chooser)
        return nullptr;
    ListSession& session = m_logic->session;
    // fmChoise deletes itself on closing and reports it once.
    return new fmChoise(*chooser, [&session] { session.chooser_closed(); });
}

// Each of the three reads its files (and reports a failure) as it is made.
QWidget* PlayerWindows::make_tips()
{
    if (!m_logic)
        return nullptr;
    const PlayerServices& services = m_logic->services;
    return new fm_tip(services.settings, services.messages, m_effects, m_logic->layout.data());
}

QWidget* PlayerWindows::make_help()
{
    if (!m_logic)
        return nullptr;
    return new fm_help(m_logic->services.messages, m_logic->layout.data());
}

QWidget* PlayerWindows::make_about()
{
    if (!m_logic)
        return nullptr;
    return new fm_about(m_logic->layout, m_logic->services.launcher, m_effects);
}

void PlayerWindows::open_tips_at_start(TipsAtStart how)
{
    switch (how) {
    case TipsAtStart::Shown:
        show_window(WindowRole::Tips);
        if (auto* tips = qobject_cast<fm_tip*>(window_of(WindowRole::Tips)))
            tips->mark_auto_hide();
        break;
    case TipsAtStart::LoadedHidden: {
        QWidget* window = window_of(WindowRole::Tips);
        if (!window)
            window = make_window(WindowRole::Tips);
        if (auto* tips = qobject_cast<fm_tip*>(window))
            tips->tick_no_auto_show();
        break;
    }
    }
}

QWidget* PlayerWindows::make_generator()
{
    if (!m_logic)
        return nullptr;
    PlayerLogic& logic = *m_logic;
    return new fm_listcreator(
        {logic.services.messages, m_clock, [&logic] { return logic.controller.start_editor(); }},
        logic.session.program_dir(), [this] { show_window(WindowRole::DirectoryChooser); },
        [&logic] { logic.missing_list.generator_closed(); });
}

QWidget* PlayerWindows::make_directory_chooser()
{
    // The chooser asks the windows by role at the moment of delivery, so it
    // never hands a directory to a window that has closed meanwhile.
    return new fm_destination({}, QDir::currentPath(),
                              [this](const QString& directory) { deliver_directory(directory); },
                              [this] { directory_chooser_closed(); });
}

QWidget* PlayerWindows::make_copy()
{
    if (!m_logic)
        return nullptr;
    const PlaylistModel& model = m_logic->model;
    auto current_list = [&model] {
        std::vector<QString> paths;
        paths.reserve(std::size_t(model.count()));
        for (int i = 0; i < model.count(); ++i)
            paths.push_back(model.path(i));
        return paths;
    };
    return new fm_copy(current_list, std::make_unique<ThreadedFileCopier>(),
                       m_logic->services.messages,
                       [this] { show_window(WindowRole::DirectoryChooser); }, {});
}

void PlayerWindows::deliver_directory(const QString& directory)
{
    switch (directory_recipient(is_window_shown(WindowRole::Generator),
                                is_window_shown(WindowRole::Copy))) {
    case DirectoryRecipient::Generator:
        if (auto* generator = qobject_cast<fm_listcreator*>(window_of(WindowRole::Generator)))
            generator->take_directory(directory);
        break;
    case DirectoryRecipient::Copy:
        if (auto* copy = qobject_cast<fm_copy*>(window_of(WindowRole::Copy)))
            copy->take_destination(directory);
        break;
    case DirectoryRecipient::None:
        break;
    }
}

void PlayerWindows::directory_chooser_closed()
{
    for (WindowRole role : {WindowRole::Generator, WindowRole::Copy}) {
        if (QWidget* window = window_of(role))
            window->setEnabled(true);
    }
}

} // namespace sonette
