#include "player/playlist_model.h"

#include <utility>

namespace sonette {

// The reports of one command that moves or removes an entry: the about-to
// signal when it is made, the done signal and what ended up different when
// the command is done.
class PlaylistModel::Report {
public:
    static Report move(PlaylistModel& model, int from, int to)
    {
        emit model.row_about_to_be_moved(from, to);
        return Report(model, Kind::Move, from, to);
    }

    static Report removal(PlaylistModel& model, int position)
    {
        emit model.row_about_to_be_removed(position);
        return Report(model, Kind::Removal, position, -1);
    }

    void done()
    {
        if (m_kind == Kind::Move)
            emit m_model.row_moved(m_from, m_to);
        else
            emit m_model.row_removed(m_from);
        // The current entry going counts as a change even when no entry
        // takes its place.
        const int current = m_model.current();
        const bool current_went = m_current >= 0 && follow(m_current) < 0;
        if (follow(m_current) != current || current_went)
            emit m_model.current_changed(current);
        report_selection(NameList::Playlist, m_playlist);
        report_selection(NameList::Compact, m_compact);
    }

private:
    enum class Kind { Move, Removal };

    Report(PlaylistModel& model, Kind kind, int from, int to)
        : m_model(model)
        , m_kind(kind)
        , m_from(from)
        , m_to(to)
        , m_current(model.current())
        , m_playlist(model.selection(NameList::Playlist))
        , m_compact(model.selection(NameList::Compact))
    {
    }

    // Where the entry that stood at `position` before the command stands
    // now; -1 when there was none or it went.
    int follow(int position) const
    {
        if (position < 0)
            return -1;
        if (m_kind == Kind::Removal) {
            if (position == m_from)
                return -1;
            return position > m_from ? position - 1 : position;
        }
        if (position == m_from)
            return m_to;
        if (m_from < position && position <= m_to)
            return position - 1;
        if (m_to <= position && position < m_from)
            return position + 1;
        return position;
    }

    void report_selection(NameList list, int before)
    {
        const int previous = follow(before);
        const int now = m_model.selection(list);
        if (previous != now)
            emit m_model.selection_changed(list, previous, now);
    }

    PlaylistModel& m_model;
    Kind m_kind;
    int m_from;
    int m_to;
    int m_current;
    int m_playlist;
    int m_compact;
};

PlaylistModel::PlaylistModel(QObject* parent) : QObject(parent) {}

void PlaylistModel::set_current(int position)
{
    const int previous = current();
    ls_playlist.set_selection(position);
    if (current() != previous)
        emit current_changed(current());
}

void PlaylistModel::set_selection(NameList list, int position)
{
    ListSelection& names = name_list(list);
    const int previous = names.selection();
    names.set_selection(position);
    if (names.selection() != previous)
        emit selection_changed(list, previous, names.selection());
}

void PlaylistModel::highlight_current()
{
    set_selection(NameList::Playlist, current());
    set_selection(NameList::Compact, current());
}

void PlaylistModel::load(PlaylistEntries entries)
{
    emit about_to_reset();
    const int count = static_cast<int>(entries.paths.size());
    ls.reset(count);
    ls_playlist.assign(std::move(entries.paths));
    ls_name.reset(count);
    emit was_reset();
}

void PlaylistModel::clear()
{
    emit about_to_reset();
    ls.reset(0);
    ls_playlist.clear();
    ls_name.reset(0);
    emit was_reset();
}

int PlaylistModel::usable_reference(NameList reference, int lowest, int highest) const
{
    const int k = selection(reference);
    return k >= lowest && k <= highest ? k : -1;
}

bool PlaylistModel::move_up(NameList reference)
{
    const int k = usable_reference(reference, 1, count() - 1);
    if (k < 0)
        return false;
    Report report = Report::move(*this, k, k - 1);
    const ListSelection& ref = name_list(reference);
    // The copy at k - 1 pushes the entry being moved to k + 1 in every list.
    in_change_order(reference, [&](auto& list) { list.insert_copy(k, k - 1); });
    if (ref.selection() != current()) {
        in_change_order(reference, [&](auto& list) { list.remove(ref.selection()); });
        name_list(reference).set_selection(current());
    } else {
        // The moved entry is current: select the copy, then drop the original.
        in_change_order(reference, [&](auto& list) { list.set_selection(ref.selection() - 2); });
        in_change_order(reference, [&](auto& list) { list.remove(ref.selection() + 2); });
    }
    report.done();
    return true;
}

bool PlaylistModel::move_down(NameList reference)
{
    const int k = usable_reference(reference, 0, count() - 2);
    if (k < 0)
        return false;
    Report report = Report::move(*this, k, k + 1);
    const ListSelection& ref = name_list(reference);
    in_change_order(reference, [&](auto& list) { list.insert_copy(k, k + 2); });
    if (k != current()) {
        in_change_order(reference, [&](auto& list) { list.remove(k); });
        name_list(reference).set_selection(current());
    } else {
        // The moved entry is current: select the copy; dropping the original
        // slides every selection onto it at k + 1.
        in_change_order(reference, [&](auto& list) { list.set_selection(k + 2); });
        in_change_order(reference, [&](auto& list) { list.remove(ref.selection() - 2); });
    }
    report.done();
    return true;
}

bool PlaylistModel::move_to_top(NameList reference)
{
    const int k = usable_reference(reference, 1, count() - 1);
    if (k < 0)
        return false;
    Report report = Report::move(*this, k, 0);
    const ListSelection& ref = name_list(reference);
    in_change_order(reference, [&](auto& list) { list.insert_copy(k, 0); });
    // Removing the original leaves the reference list without a selection,
    // and ls_playlist too when the moved entry was current.
    in_change_order(reference, [&](auto& list) { list.remove(ref.selection()); });
    if (ref.selection() == current())
        in_change_order(reference, [&](auto& list) { list.set_selection(0); });
    else
        name_list(reference).set_selection(current());
    report.done();
    return true;
}

bool PlaylistModel::move_to_bottom(NameList reference)
{
    const int k = usable_reference(reference, 0, count() - 2);
    if (k < 0)
        return false;
    const int n = count();
    Report report = Report::move(*this, k, n - 1);
    const ListSelection& ref = name_list(reference);
    in_change_order(reference, [&](auto& list) { list.insert_copy(k, n); });
    in_change_order(reference, [&](auto& list) { list.remove(k); });
    if (ref.selection() == current())
        in_change_order(reference, [&](auto& list) { list.set_selection(ref.count() - 1); });
    else
        name_list(reference).set_selection(current());
    report.done();
    return true;
}

PlaylistModel::Deleted PlaylistModel::temporary_delete(NameList reference)
{
    const int k = usable_reference(reference, 0, count() - 1);
    if (k < 0)
        return Deleted::Nothing;
    Report report = Report::removal(*this, k);
    const ListSelection& ref = name_list(reference);
    if (k != current()) {
        in_change_order(reference, [&](auto& list) { list.remove(k); });
        name_list(reference).set_selection(current());
        report.done();
        return Deleted::OtherEntry;
    }
    // The selections go to the entry that follows, which then takes the
    // deleted entry's place. After the last entry that is the first one, as
    // the player's next wraps; a position derived from "none" is never used.
    const bool is_last = k == count() - 1;
    if (!is_last) {
        in_change_order(reference, [&](auto& list) { list.set_selection(k + 1); });
        in_change_order(reference, [&](auto& list) { list.remove(ref.selection() - 1); });
    } else {
        in_change_order(reference, [&](auto& list) { list.remove(k); });
        in_change_order(reference, [&](auto& list) { list.set_selection(0); });
    }
    report.done();
    return Deleted::CurrentEntry;
}

} // namespace sonette
