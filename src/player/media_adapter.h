// The player as desktop media controllers (media keys, MPRIS clients) see
// it: its commands and what it plays, nothing else.
#pragma once

#include "platform/media_control.h"
#include "platform/playback_component.h"

#include <functional>

namespace sonette {

class Player;
class PlaylistModel;

class MediaAdapter final : public MediaControl {
public:
    // What the adapter asks of the program around the player.
    struct Hooks {
        std::function<void()> quit;
        std::function<void()> raise;
        // Plays media files as a temporary list.
        std::function<void(const QStringList& paths)> play_files;
    };

    // Covers are kept in `cover_cache_dir` (made when first needed).
    MediaAdapter(Player& player, const PlaylistModel& model, PlaybackComponent& playback,
                 Hooks hooks, QString cover_cache_dir);

    void play_pause() override;
    void next() override;
    void previous() override;
    void quit() override;
    void raise() override;
    void toggle_repeat() override;
    // Nothing while no entry is current.
    void seek(qint64 position_us) override;
    void set_volume(double volume) override;
    bool open_file(const QString& path) override;
    bool is_playing() const override;
    bool is_stopped() const override;
    bool is_repeating() const override;
    // 0 while nothing can sound.
    qint64 position_us() const override;
    double volume() const override;
    ClipTags current_tags() const override;
    // Read from the file once per entry that becomes current.
    QString current_cover() const override;
    QStringList media_types() const override;
    int current_entry() const override;
    int entry_count() const override;
    // Empty for a position outside the list.
    QString entry_path(int position) const override;
    QString entry_name(int position) const override;

private:
    bool has_entry(int position) const;

    Player& m_player;
    const PlaylistModel& m_model;
    PlaybackComponent& m_playback;
    Hooks m_hooks;
    QString m_cover_cache_dir;
    mutable QString m_cover_of; // the entry path m_cover belongs to
    mutable QString m_cover;
};

} // namespace sonette
