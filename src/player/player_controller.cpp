#include "player/player_controller.h"

#include "player/editor_start.h"
#include "player/player.h"
#include "player/window_behaviour.h"
#include "shared/list_session.h"

#include <utility>

namespace sonette {

PlayerController::PlayerController(Player& player, ListSession& session,
                                   WindowBehaviour& behaviour, ProcessLauncher& launcher,
                                   MessageBox& messages, QString editor_dir, QObject* parent)
    : QObject(parent),
      m_player(player),
      m_session(session),
      m_behaviour(behaviour),
      m_launcher(launcher),
      m_messages(messages),
      m_editor_dir(std::move(editor_dir))
{
    connect(&m_session, &ListSession::end_program, this, &PlayerController::end_program);
}

void PlayerController::finish_start_up(const std::function<void()>& set_link)
{
    if (set_link)
        set_link();
    m_session.start_up();
}

void PlayerController::key_typed(const QString& text)
{
    if (text.size() != 1)
        return;
    switch (text.at(0).toUpper().unicode()) {
    case 'P': m_player.play_pause(); break;
    case 'N': m_player.next(); break;
    case 'B': m_player.previous(); break;
    case 'R': m_player.toggle_repeat(); break;
    case 'X': quit(); break;
    case 'M': m_behaviour.to_tray(); break;
    default: break;
    }
}

bool PlayerController::start_editor()
{
    return sonette::start_editor(m_launcher, m_messages, m_editor_dir,
                          m_session.current_list_name());
}

void PlayerController::quit()
{
    m_behaviour.store_settings();
    emit end_program();
}

} // namespace sonette
