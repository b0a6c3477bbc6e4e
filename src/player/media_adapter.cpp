#include "player/media_adapter.h"

#include "player/cover_art.h"
#include "player/media_files.h"
#include "player/player.h"
#include "player/playlist_model.h"

#include <utility>

namespace sonette {

MediaAdapter::MediaAdapter(Player& player, const PlaylistModel& model, PlaybackComponent& playback,
                           Hooks hooks, QString cover_cache_dir)
    : m_player(player),
      m_model(model),
      m_playback(playback),
      m_hooks(std::move(hooks)),
      m_cover_cache_dir(std::move(cover_cache_dir))
{
}

void MediaAdapter::play_pause() { m_player.play_pause(); }
void MediaAdapter::next() { m_player.next(); }
void MediaAdapter::previous() { m_player.previous(); }
void MediaAdapter::toggle_repeat() { m_player.toggle_repeat(); }

void MediaAdapter::quit()
{
    if (m_hooks.quit)
        m_hooks.quit();
}

void MediaAdapter::raise()
{
    if (m_hooks.raise)
        m_hooks.raise();
}

void MediaAdapter::seek(qint64 position_us)
{
    if (!is_stopped())
        m_playback.seek(position_us);
}

void MediaAdapter::set_volume(double volume) { m_playback.set_volume(volume); }

bool MediaAdapter::open_file(const QString& path)
{
    if (!is_media_file(path) || !m_hooks.play_files)
        return false;
    m_hooks.play_files({path});
    return true;
}

bool MediaAdapter::is_playing() const { return m_player.is_playing(); }
bool MediaAdapter::is_stopped() const { return m_player.is_stopped(); }
bool MediaAdapter::is_repeating() const { return m_player.is_repeating(); }

qint64 MediaAdapter::position_us() const { return is_stopped() ? 0 : m_playback.position_us(); }

double MediaAdapter::volume() const { return m_playback.volume(); }

ClipTags MediaAdapter::current_tags() const { return is_stopped() ? ClipTags{} : m_playback.tags(); }

QString MediaAdapter::current_cover() const
{
    const QString path = is_stopped() ? QString() : entry_path(current_entry());
    if (path != m_cover_of) {
        m_cover_of = path;
        m_cover = path.isEmpty() ? QString() : cached_cover(path, m_cover_cache_dir);
    }
    return m_cover;
}

QStringList MediaAdapter::media_types() const { return media_mime_types(); }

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
