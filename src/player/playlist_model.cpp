#include "player/playlist_model.h"

#include <utility>

namespace sonette {

void PlaylistModel::load(PlaylistEntries entries)
{
    const int count = static_cast<int>(entries.paths.size());
    ls.reset(count);
    ls_playlist.assign(std::move(entries.paths));
    ls_name.reset(count);
}

void PlaylistModel::clear()
{
    ls.reset(0);
    ls_playlist.clear();
    ls_name.reset(0);
}

void PlaylistModel::highlight_current()
{
    ls_name.set_selection(current());
    ls.set_selection(current());
}

} // namespace sonette
