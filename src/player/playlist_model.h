// The player's playlist model: three parallel lists that always hold the same
// number of entries in the same order, and the commands that change them.
//
// ls_playlist holds full paths and its selection is the current entry (the
// one last handed to the playback component); ls_name (playlist window) and
// ls (compact window) show display names, and their selections are the
// user's highlight in those windows. Every change of entries changes all
// three at the same positions in the same step, so the lists are private and
// only the commands below change them.
//
// A display name follows from its path, so the name lists keep only their
// length and selection and a name is worked out when it is shown: an entry
// costs one path string.
//
// The list commands (the four moves and the temporary delete) work on k, the
// selection of the reference list, the name list of the window that issued
// the command. Each changes the three lists step by step in a fixed order,
// the reference list last: the other window's name list, then ls_playlist,
// then the reference list. A later step reads its positions from the
// reference list again and finds what the step needs because that list is
// changed last. Without a reference selection, or with one that the command
// cannot use (up and top need k > 0, down and bottom k below the last
// entry), a command does nothing and reports nothing. None of them touches
// playback.
//
// Change reports. A command that moves or removes an entry reports
// row_about_to_be_moved / row_about_to_be_removed before anything changes
// and row_moved / row_removed once the whole command is done, then
// current_changed and selection_changed for what ended up different. Between
// a pair nothing else is reported and nothing can be read half done.
// load() and clear() report about_to_reset / was_reset and nothing else.
#pragma once

#include "player/selectable_list.h"
#include "shared/list_paths.h"
#include "shared/playlist_file.h"

#include <QObject>
#include <QString>

namespace sonette {

// The name lists a list command can take as its reference list.
enum class NameList {
    Playlist, // ls_name of the playlist window
    Compact,  // ls of the compact window
};

class PlaylistModel final : public QObject {
    Q_OBJECT
public:
    // What a temporary delete did.
    enum class Deleted {
        Nothing,
        OtherEntry,
        // The current entry went; the entry that followed it (the first one
        // when the last entry went) is now current and selected in both name
        // lists, but nothing has been handed to playback yet.
        CurrentEntry,
    };

    explicit PlaylistModel(QObject* parent = nullptr);

    int count() const { return ls_playlist.count(); }
    bool is_empty() const { return ls_playlist.is_empty(); }
    bool has_position(int position) const { return ls_playlist.has_position(position); }
    // -1 when no entry is current.
    int current() const { return ls_playlist.selection(); }
    // -1 when nothing is selected in that list.
    int selection(NameList list) const { return name_list(list).selection(); }

    // Only for positions inside the list.
    const QString& path(int position) const { return ls_playlist.at(position); }
    QString name(int position) const { return display_name(path(position)); }

    // A position outside the list means none.
    void set_current(int position);
    void set_selection(NameList list, int position);
    // Moves the highlight of both name lists to the current entry.
    void highlight_current();

    // Replaces every entry; afterwards no entry is current or highlighted.
    void load(PlaylistEntries entries);
    void clear();

    // The list commands; each returns whether it ran. A moved entry that was
    // current stays current and selected in all three lists; otherwise the
    // reference list's selection returns to the current entry. Moving to the
    // top or the bottom while no entry is current makes the moved entry
    // current (without playing it).
    bool move_up(NameList reference);
    bool move_down(NameList reference);
    bool move_to_top(NameList reference);
    bool move_to_bottom(NameList reference);
    Deleted temporary_delete(NameList reference);

signals:
    void about_to_reset();
    void was_reset();
    void row_about_to_be_removed(int position);
    void row_removed(int position);
    // `to` is the position the entry stands at afterwards.
    void row_about_to_be_moved(int from, int to);
    void row_moved(int from, int to);
    // The current entry is now at `position` (-1: none): another entry
    // became current, or the current one moved.
    void current_changed(int position);
    // The selection of `list` is now `position`; `previous` is where the
    // entry selected before stands now (-1 when there was none, or it went).
    void selection_changed(NameList list, int previous, int position);

private:
    class Report;

    ListSelection& name_list(NameList list) { return list == NameList::Playlist ? ls_name : ls; }
    const ListSelection& name_list(NameList list) const
    {
        return list == NameList::Playlist ? ls_name : ls;
    }

    // Runs `step` on each of the three lists in the change order of
    // `reference`: the other name list, ls_playlist, the reference list.
    template <typename Step>
    void in_change_order(NameList reference, Step step)
    {
        step(name_list(reference == NameList::Playlist ? NameList::Compact : NameList::Playlist));
        step(ls_playlist);
        step(name_list(reference));
    }

    // The reference selection when a command can use it, or -1.
    int usable_reference(NameList reference, int lowest, int highest) const;

    SelectableList<QString> ls_playlist;
    ListSelection ls_name;
    ListSelection ls;
};

} // namespace sonette
