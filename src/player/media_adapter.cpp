#include "player/media_adapter.h"

#include "player/player.h"
#include "player/playlist_model.h"

#include <utility>

namespace sonette {

MediaAdapter::MediaAdapter(Player& player, const PlaylistModel& model, std::function<void()> quit)
    : m_player(player), m_model(model), m_quit(std::move(quit))
{
}

void MediaAdapter::play_pause() { m_player.play_pause(); }
void MediaAdapter::next() { m_player.next(); }
void MediaAdapter::previous() { m_player.previous(); }
void MediaAdapter::toggle_repeat() { m_player.toggle_repeat(); }

void MediaAdapter::quit()
{
    if (m_quit)
        m_quit();
}

bool MediaAdapter::is_playing() const { return m_player.is_playing(); }
bool MediaAdapter::is_repeating() const { return m_player.is_repeating(); }
int MediaAdapter::current_entry() const { return m_model.current(); }
int MediaAdapter::entry_count() const { return m_model.count(); }

bool MediaAdapter::has_entry(int position) const
{
    return m_model.has_position(position);
}

QString MediaAdapter::entry_path(int position) const
{
    return has_entry(position) ? m_model.path(position) : QString();
}

QString MediaAdapter::entry_name(int position) const
{
    return has_entry(position) ? m_model.name(position) : QString();
}

} // namespace sonette
