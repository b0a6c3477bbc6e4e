// The player's playlist model: three parallel lists that always hold the same
// number of entries in the same order.
//
// ls_playlist holds full paths and its selection is the current entry (the
// one last handed to the playback component); ls_name (playlist window) and
// ls (compact window) show display names, and their selections are the
// user's highlight in those windows. Every change of entries changes all
// three at the same positions in the same step.
//
// A display name follows from its path, so the name lists keep only their
// length and selection and a name is worked out when it is shown: an entry
// costs one path string.
#pragma once

#include "player/selectable_list.h"
#include "shared/list_paths.h"
#include "shared/playlist_file.h"

#include <QString>

namespace sonette {

class PlaylistModel {
public:
    int count() const { return ls_playlist.count(); }
    bool is_empty() const { return ls_playlist.is_empty(); }
    int current() const { return ls_playlist.selection(); }
    void set_current(int position) { ls_playlist.set_selection(position); }

    const QString& path(int position) const { return ls_playlist.at(position); }
    QString name(int position) const { return display_name(path(position)); }

    // Replaces every entry; afterwards no entry is current or highlighted.
    void load(PlaylistEntries entries);
    void clear();

    // Moves the highlight of both name lists to the current entry.
    void highlight_current();

    SelectableList<QString> ls_playlist;
    ListSelection ls_name;
    ListSelection ls;
};

} // namespace sonette
