// The playback component: plays one clip at a time for the player.
#pragma once

#include <QString>
#include <QtGlobal>

namespace sonette {

// What the clip set last says of itself once it has opened; empty fields
// where its file has no such tag.
struct ClipTags {
    QString artist;
    QString album;
    // Microseconds; 0 while the length is unknown.
    qint64 length_us = 0;
};

class PlaybackComponent {
public:
    // Notifications always arrive from the event loop, never from inside a
    // call of set_clip(), play() or stop(), so the listener may call the
    // component again from them.
    class Listener {
    public:
        virtual ~Listener() = default;
        // The clip that was set last played to its end: the component's
        // play-state change from 3 (playing) to 0 (stopped). stop() or a new
        // set_clip() never raises it.
        virtual void clip_ended() = 0;
        // The clip set last was opened and can sound. Opening is not
        // playing: with no working audio output a clip opens and then fails.
        virtual void clip_opened() {}
        // The clip set last cannot be played (missing, not media, not a
        // regular file, ...). reason is for people, not for decisions.
        virtual void clip_failed(const QString& reason) = 0;
        // No audio output could be opened for the clip set last; it also
        // fails. Raised once until a clip plays to its end again.
        virtual void audio_output_failed(const QString& reason) {}
    };

    virtual ~PlaybackComponent() = default;

    virtual void set_listener(Listener* listener) = 0;
    // Member 102: takes this file as the clip to play. Whether it sounds
    // follows the last play() or stop().
    virtual void set_clip(const QString& full_path) = 0;
    // Member 257: the clip starts sounding, or resumes where it stopped.
    virtual void play() = 0;
    // Member 258: the clip stops sounding; a later play() resumes it.
    virtual void stop() = 0;

    // The playback time of the clip set last, in microseconds; 0 before it
    // opened. Right after seek() it is the time asked for.
    virtual qint64 position_us() const = 0;
    // Moves the clip set last to this time (0 when negative); nothing
    // before it opened. Sounding or not stays as it was.
    virtual void seek(qint64 position_us) = 0;
    // 0.0 (silent) to 1.0 (the file's own level); kept across clips.
    virtual double volume() const = 0;
    virtual void set_volume(double volume) = 0;
    // Empty until the clip set last has opened.
    virtual ClipTags tags() const = 0;
    // Why `full_path` cannot be played, when that is known without opening
    // it: no full local path (a drive path of a list written on Windows),
    // too long to name a file, missing, or not a regular file. Empty when it
    // may play. A clip set with such a path fails as any other, and is
    // never handed to the playback engine.
    virtual QString unplayable_reason(const QString& full_path) const = 0;
};

} // namespace sonette
