// The playback component: plays one clip at a time for the player.
#pragma once

#include <QString>

namespace sonette {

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
};

} // namespace sonette
