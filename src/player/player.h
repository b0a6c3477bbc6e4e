// The player's playback commands: play/pause, next, previous, repeat and the
// end of a clip, carried out on the playlist model and the playback component.
//
// The playing state changes only through play_pause(); next, previous and the
// end of a clip leave it as it is, so while it is off they still move the
// current entry and hand the new clip over, and nothing sounds. The list
// wraps at both ends and never stops by itself.
//
// A clip that cannot be played is passed over in the direction of the move
// that reached it, with the same steps as that move; once every entry has
// failed in a row since a clip last played to its end (or the user last
// moved), the player stays on the entry it reached and waits for the user.
#pragma once

#include "platform/playback_component.h"
#include "player/playlist_model.h"

#include <QObject>
#include <QString>

namespace sonette {

class Player final : public QObject, private PlaybackComponent::Listener {
    Q_OBJECT
public:
    Player(PlaybackComponent& component, PlaylistModel& model, QObject* parent = nullptr);
    ~Player() override;

    bool is_playing() const { return m_playing; }
    bool is_repeating() const { return m_repeating; }
    // Nothing can sound: no entry is current, or every entry has failed in
    // a row and the player waits for the user.
    bool is_stopped() const;
    // "<position + 1>/<count>  <display name>"; empty while no entry is current.
    const QString& tip() const { return m_tip; }

    void play_pause();
    void next();
    void previous();
    void toggle_repeat();
    // Refreshes the entry tip after the list changed around the current
    // entry, and reports the current position when it moved.
    void changetip();

    // The loader's two halves: empty the model, then fill it; no entry is
    // current afterwards until next() runs.
    void clear_list();
    void set_list(PlaylistEntries entries);

signals:
    void playing_changed(bool playing);
    void repeat_changed(bool repeating);
    void current_changed(int position);
    void tip_changed(const QString& tip);
    void list_changed();
    void stopped_changed(bool stopped);
    // The current entry's clip opened: its tags and length are known now.
    void current_opened();
    // A whole pass failed because no audio output could be opened; raised
    // once until a clip plays to its end again.
    void no_audio_output(const QString& reason);

private:
    enum class Direction { Forward, Backward };

    void clip_ended() override;
    void clip_opened() override { emit current_opened(); }
    void clip_failed(const QString& reason) override;
    void audio_output_failed(const QString& reason) override;

    void step_forward();
    void step_backward();
    void step();
    int neighbour(int position) const;
    void hand_over_current();
    void apply_playing_state();
    void report_current();
    void report_stopped();
    void tell_audio_output_failure();

    PlaybackComponent& m_component;
    PlaylistModel& m_model;
    bool m_playing = true;
    bool m_repeating = false;
    QString m_tip;
    int m_reported_current = -1;
    Direction m_direction = Direction::Forward;
    int m_failures_in_a_row = 0;
    bool m_reported_stopped = true;
    // Why the audio output failed in the current run of failures, if it did.
    QString m_audio_output_failure;
    bool m_audio_output_failure_told = false;
    // Passed-over entries logged one by one in a single step; the rest are counted.
    static constexpr int kLoggedFailures = 20;
};

} // namespace sonette
