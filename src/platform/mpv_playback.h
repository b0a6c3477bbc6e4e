// The playback component on libmpv, which is opened at run time on a worker
// thread so that starting the program never waits for it.
#pragma once

#include "platform/playback_component.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

struct mpv_handle;
struct mpv_event;

namespace sonette {

struct MpvApi; // the libmpv functions, found with dlsym

struct MpvPlaybackOptions {
    // libmpv's audio output ("null", "pulse", "alsa", ...); empty means
    // libmpv's own choice.
    QString audio_output;
    // With the null output: decode as fast as possible instead of in real
    // time, so that a test clip ends at once.
    bool untimed = false;
    // The libmpv file to open; a test names a missing one.
    QString library = QStringLiteral("libmpv.so.2");

    // The output named by SONETTE_AUDIO_OUTPUT (unset: libmpv's choice), timed.
    static MpvPlaybackOptions from_environment();
};

// Plays one clip at a time through libmpv.
//
// libmpv is loaded by the constructor's worker thread (dlopen, mpv_create,
// options, mpv_initialize). Until it is ready, set_clip(), play() and stop()
// only record the wanted state (the clip, sounding or not), which is applied
// once the handle arrives on the UI thread. If libmpv cannot be loaded, every
// clip fails with the reason. The component must be created and used on the
// thread of the Qt event loop, after the application object (whose
// constructor resets the C locale): it sets LC_NUMERIC to "C", which libmpv
// needs, and nothing may change it afterwards.
//
// The pause state is global and kept across clips: stop() pauses, play()
// resumes, and set_clip() replaces the clip without touching it. Nothing
// sounds before the first play().
//
// Only the clip set last counts: events of earlier clips are dropped.
class MpvPlayback final : public QObject, public PlaybackComponent {
    Q_OBJECT

public:
    explicit MpvPlayback(QObject* parent = nullptr);
    explicit MpvPlayback(const MpvPlaybackOptions& options, QObject* parent = nullptr);
    // Waits for a load still in progress, then shuts libmpv down.
    ~MpvPlayback() override;

    MpvPlayback(const MpvPlayback&) = delete;
    MpvPlayback& operator=(const MpvPlayback&) = delete;

    void set_listener(Listener* listener) override;
    void set_clip(const QString& full_path) override;
    void play() override;
    void stop() override;
    qint64 position_us() const override;
    void seek(qint64 position_us) override;
    double volume() const override { return m_volume; }
    void set_volume(double volume) override;
    ClipTags tags() const override { return m_tags; }
    QString unplayable_reason(const QString& full_path) const override;

private:
    enum class Engine { Loading, Ready, Failed };

    // What the worker thread hands over; read only after joining it.
    struct Loaded {
        std::unique_ptr<MpvApi> api;
        mpv_handle* handle = nullptr;
        QString error;
    };

    void finish_loading();
    void load_clip(const QString& absolute_path);
    void stop_sounding();
    void apply_pause();
    void apply_volume();
    void read_tags();
    void fail_later(const QString& reason);

    static void on_wakeup(void* self);
    void drain_events();
    void handle_event(const mpv_event& event);
    void handle_end_file(const mpv_event& event);
    bool log_audio_output_failure(const QString& reason);
    QString error_text(int error) const;
    void shut_down_handle();

    Listener* m_listener = nullptr;
    // For the log: the audio output asked for (empty: libmpv's choice) and
    // the library file.
    QString m_audio_output;
    QString m_library;
    // The failing audio output is logged once, not for every clip it fails.
    bool m_audio_output_failure_logged = false;

    std::thread m_loader;
    Loaded m_loaded;

    Engine m_engine = Engine::Loading;
    QString m_engine_error;
    std::unique_ptr<MpvApi> m_api;
    mpv_handle* m_handle = nullptr;
    // Set while a drain is queued, so that a burst of wake-ups costs one.
    std::atomic<bool> m_drain_queued{false};

    bool m_paused = true;
    double m_volume = 1.0;
    // The clip set last has opened (FILE_LOADED) and not ended since.
    bool m_clip_open = false;
    ClipTags m_tags;
    // The time a seek asked for, until libmpv reports playback restarted
    // while sounding, or play() is called.
    std::optional<qint64> m_seek_target;
    // The clip waiting for the engine, absolute path.
    std::optional<QString> m_pending_clip;
    // The clip set last, absolute path, for the log.
    QString m_clip_path;
    // Counts set_clip() calls, so that a queued failure of an older clip is
    // dropped.
    std::uint64_t m_clip_serial = 0;
    // playlist_entry_id of the clip set last and of the entry libmpv started
    // last; 0 (never an id) means none.
    std::int64_t m_clip_entry = 0;
    std::int64_t m_started_entry = 0;
};

} // namespace sonette
