#include "player/playlist_model.h"

#include <utility>

namespace sonette {

void PlaylistModel::load(PlaylistEntries entries)
{
    // Both name lists hold the same implicitly shared strings.
    ls_name.assign(entries.names);
    ls.assign(std::move(entries.names));
    ls_playlist.assign(std::move(entries.paths));
}

void PlaylistModel::clear()
{
    ls_playlist.clear();
    ls_name.clear();
    ls.clear();
}

void PlaylistModel::highlight_current()
{
    ls_name.set_selection(current());
    ls.set_selection(current());
}

} // namespace sonette
