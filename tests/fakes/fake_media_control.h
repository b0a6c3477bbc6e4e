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
    void raise() override { ++raise_calls; }
    void toggle_repeat() override
    {
        ++toggle_repeat_calls;
        repeating = !repeating;
    }
    void seek(qint64 position_us) override
    {
        seeks << position_us;
        position = position_us;
    }
    void set_volume(double level) override { volume_level = level; }
    bool open_file(const QString& path) override
    {
        if (!openable.contains(path))
            return false;
        opened << path;
        return true;
    }

    bool is_playing() const override { return playing; }
    bool is_repeating() const override { return repeating; }
    // Stopped exactly when no entry is current, unless a test says so.
    bool is_stopped() const override { return stopped || current < 0; }
    qint64 position_us() const override { return position; }
    double volume() const override { return volume_level; }
    ClipTags current_tags() const override { return tags; }
    QString current_cover() const override { return cover; }
    QStringList media_types() const override { return {QStringLiteral("audio/mpeg")}; }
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
    bool stopped = false;
    int current = -1;
    qint64 position = 0;
    double volume_level = 1.0;
    ClipTags tags;
    QString cover;
    QStringList openable; // paths open_file() takes
    QStringList opened;
    QList<qint64> seeks;
    QStringList paths;
    QStringList names;

    int play_pause_calls = 0;
    int next_calls = 0;
    int previous_calls = 0;
    int quit_calls = 0;
    int raise_calls = 0;
    int toggle_repeat_calls = 0;
};

} // namespace sonette
