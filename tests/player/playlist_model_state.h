// What the playlist model tests look at: a model filled with one-letter
// entries, its state in one comparable value, and the record of every change
// the model reported.
#pragma once

#include "player/playlist_model.h"

#include <QObject>

#include <ostream>
#include <string>
#include <vector>

namespace sonette {

// Entries "/m/a.mp3", "/m/b.mp3", ... named a, b, ...
inline PlaylistEntries letter_entries(const std::string& letters)
{
    PlaylistEntries entries;
    for (char letter : letters)
        entries.paths.push_back(QStringLiteral("/m/%1.mp3").arg(QLatin1Char(letter)));
    return entries;
}

struct ModelState {
    std::string order; // the display names in list order, one letter each
    int current = -1;
    int playlist = -1; // ls_name's selection
    int compact = -1;  // ls's selection

    friend bool operator==(const ModelState&, const ModelState&) = default;
    friend void PrintTo(const ModelState& s, std::ostream* os)
    {
        *os << '"' << s.order << "\" current " << s.current << " playlist " << s.playlist
            << " compact " << s.compact;
    }
};

inline ModelState state_of(const PlaylistModel& model)
{
    ModelState state;
    for (int i = 0; i < model.count(); ++i) {
        state.order += model.name(i).toStdString();
        // The paths must move with their names.
        if (model.path(i) != QStringLiteral("/m/%1.mp3").arg(model.name(i)))
            state.order += '!';
    }
    state.current = model.current();
    state.playlist = model.selection(NameList::Playlist);
    state.compact = model.selection(NameList::Compact);
    return state;
}

inline const char* list_name(NameList list)
{
    return list == NameList::Playlist ? "Playlist" : "Compact";
}

// Every report of the model, in the order made, as short texts:
// "about_to_move 3>0", "moved 3>0", "about_to_remove 2", "removed 2",
// "about_to_reset", "reset", "current 1", "selection Playlist -1>2".
class ModelRecorder {
public:
    explicit ModelRecorder(PlaylistModel& model)
    {
        using M = PlaylistModel;
        QObject::connect(&model, &M::about_to_reset, &m_context, [this] { add("about_to_reset"); });
        QObject::connect(&model, &M::was_reset, &m_context, [this] { add("reset"); });
        QObject::connect(&model, &M::row_about_to_be_removed, &m_context,
                         [this](int p) { add("about_to_remove " + std::to_string(p)); });
        QObject::connect(&model, &M::row_removed, &m_context,
                         [this](int p) { add("removed " + std::to_string(p)); });
        QObject::connect(&model, &M::row_about_to_be_moved, &m_context,
                         [this](int from, int to) { add("about_to_move " + move_text(from, to)); });
        QObject::connect(&model, &M::row_moved, &m_context,
                         [this](int from, int to) { add("moved " + move_text(from, to)); });
        QObject::connect(&model, &M::current_changed, &m_context,
                         [this](int p) { add("current " + std::to_string(p)); });
        QObject::connect(&model, &M::selection_changed, &m_context,
                         [this](NameList list, int previous, int position) {
                             add(std::string("selection ") + list_name(list) + ' ' +
                                 move_text(previous, position));
                         });
    }

    std::vector<std::string> reports;

private:
    static std::string move_text(int from, int to)
    {
        return std::to_string(from) + '>' + std::to_string(to);
    }
    void add(std::string report) { reports.push_back(std::move(report)); }

    QObject m_context;
};

} // namespace sonette
