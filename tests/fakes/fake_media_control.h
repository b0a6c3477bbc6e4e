// A MediaControl that holds the player's state in plain fields and counts
// every command, so a test can check what a desktop controller reached.
#pragma once

#include "platform/media_control.h"

#include <QStringList>

namespace sonette {

class FakeMediaControl final : public MediaControl {
public:
    // Commands only count and flip the flags; moving the current entry is
    // the player's business, set `current` directly.
    void play_pause() override
    {
        ++play_pause_calls;
        playing = !playing;
    }
    void next() override { ++next_calls; }
    void previous() override { ++previous_calls; }
    void quit() override { ++quit_calls; }
    void toggle_repeat() override
    {
        ++toggle_repeat_calls;
        repeating = !repeating;
    }

    bool is_playing() const override { return playing; }
    bool is_repeating() const override { return repeating; }
    int current_entry() const override { return current; }
    int entry_count() const override { return int(paths.size()); }
    QString entry_path(int position) const override { return paths.value(position); }
    QString entry_name(int position) const override { return names.value(position); }

    // A list of full paths with their display names (the text after the
    // last '/'); the first entry current.
    void load(const QStringList& full_paths)
    {
        paths = full_paths;
        names.clear();
        for (const QString& path : full_paths)
            names << path.section(QLatin1Char('/'), -1);
        current = full_paths.isEmpty() ? -1 : 0;
    }

    bool playing = true;
    bool repeating = false;
    int current = -1;
    QStringList paths;
    QStringList names;

    int play_pause_calls = 0;
    int next_calls = 0;
    int previous_calls = 0;
    int quit_calls = 0;
    int toggle_repeat_calls = 0;
};

} // namespace sonette
