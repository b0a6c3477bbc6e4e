// MpvPlayback: libmpv opened with dlopen on a worker thread, driven on the
// UI thread through its wakeup callback.
#include "platform/mpv_playback.h"

#include "platform/logging.h"

#include <mpv/client.h>

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>

#include <climits>
#include <clocale>
#include <cstring>
#include <dlfcn.h>
#include <utility>

namespace sonette {

// Only the header of libmpv is used at build time; decltype names the types
// of its functions without linking them.
struct MpvApi {
    decltype(&::mpv_create) create = nullptr;
    decltype(&::mpv_initialize) initialize = nullptr;
    decltype(&::mpv_set_option_string) set_option_string = nullptr;
    decltype(&::mpv_set_property_string) set_property_string = nullptr;
    decltype(&::mpv_get_property) get_property = nullptr;
    decltype(&::mpv_set_property) set_property = nullptr;
    decltype(&::mpv_command) command = nullptr;
    decltype(&::mpv_command_ret) command_ret = nullptr;
    decltype(&::mpv_free_node_contents) free_node_contents = nullptr;
    decltype(&::mpv_wait_event) wait_event = nullptr;
    decltype(&::mpv_set_wakeup_callback) set_wakeup_callback = nullptr;
    decltype(&::mpv_terminate_destroy) terminate_destroy = nullptr;
    decltype(&::mpv_error_string) error_string = nullptr;
};

namespace {

struct MpvOption {
    const char* name;
    QByteArray value;
};

// Everything that would read the user's mpv setup, show something, take
// input or wake up without need is switched off: this engine only plays
// audio files for the player.
QList<MpvOption> engine_options(const MpvPlaybackOptions& options)
{
    QList<MpvOption> list = {
        {"config", "no"},
        {"load-scripts", "no"},
        {"osc", "no"},
        {"ytdl", "no"},
        {"load-stats-overlay", "no"},
        {"load-osd-console", "no"},
        {"load-auto-profiles", "no"},
        {"input-default-bindings", "no"},
        {"input-vo-keyboard", "no"},
        {"terminal", "no"},
        {"resume-playback", "no"},
        {"vid", "no"},
        {"vo", "null"},
        {"audio-display", "no"},
        {"sub-auto", "no"},
        {"cover-art-auto", "no"},
        {"audio-client-name", "Sonette"},
        // The end of a clip is reported when its sound ends, not when its
        // last packet is decoded.
        {"gapless-audio", "no"},
        // Stay alive between clips; nothing sounds before play().
        {"idle", "yes"},
        {"pause", "yes"},
        // Wake-ups while playing. The demuxer thread wakes for every packet
        // the decoder takes until the clip is read to its end (about 40 a
        // second), so the whole clip is read ahead at once. The bound holds
        // any compressed song and six minutes of CD-quality WAV; a larger
        // file plays normally, with those wake-ups once the bound is reached.
        // Nothing is kept behind for seeking back, which the player never
        // does.
        {"demuxer-readahead-secs", "36000"},
        {"demuxer-max-bytes", "64MiB"},
        {"demuxer-max-back-bytes", "0"},
        // The output threads wake a few times per buffer of the sound
        // server or device, so each output asks for a long one. Pause and
        // a new clip stay immediate: libmpv corks and flushes the stream,
        // and the server drops what it holds instead of playing it out.
        // The null output's buffer (0.2 s by default) is made 1 s.
        {"ao-null-buffer", "1"},
        // PulseAudio: a 1-s target (0.1 s by default) takes the stream from
        // about 120 wake-ups a second to about 12, and the end of a clip is
        // still reported when its sound ends. A clip shorter than the target
        // ends only once the target has passed (its rest is silence), and
        // if it is paused and resumed libmpv never reports its end (with
        // any target, for clips shorter than it).
        {"pulse-buffer", "1000"},
        // PipeWire: the graph wakes every stream once per period, and a
        // command is heard about one period later. 50 ms (20 by default)
        // gives a period of 2,048 frames (43 ms at 48 kHz, 50 to 70
        // wake-ups a second instead of about 130) whether the server rounds
        // down to a power of two or caps at its default clock.max-quantum;
        // asking for more would get 8,192 frames from newer servers, and
        // about 190 ms from Pause to silence.
        {"pipewire-buffer", "50"},
    };
    if (!options.audio_output.isEmpty())
        list.append(MpvOption{"ao", options.audio_output.toUtf8()});
    if (options.untimed)
        list.append(MpvOption{"ao-null-untimed", "yes"});
    return list;
}

template <typename Function>
bool find_function(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

QString find_functions(void* library, const QString& library_name, MpvApi& api)
{
    const struct {
        const char* name;
        bool found;
    } functions[] = {
        {"mpv_create", find_function(library, "mpv_create", api.create)},
        {"mpv_initialize", find_function(library, "mpv_initialize", api.initialize)},
        {"mpv_set_option_string",
         find_function(library, "mpv_set_option_string", api.set_option_string)},
        {"mpv_set_property_string",
         find_function(library, "mpv_set_property_string", api.set_property_string)},
        {"mpv_get_property", find_function(library, "mpv_get_property", api.get_property)},
        {"mpv_set_property", find_function(library, "mpv_set_property", api.set_property)},
        {"mpv_command", find_function(library, "mpv_command", api.command)},
        {"mpv_command_ret", find_function(library, "mpv_command_ret", api.command_ret)},
        {"mpv_free_node_contents",
         find_function(library, "mpv_free_node_contents", api.free_node_contents)},
        {"mpv_wait_event", find_function(library, "mpv_wait_event", api.wait_event)},
        {"mpv_set_wakeup_callback",
         find_function(library, "mpv_set_wakeup_callback", api.set_wakeup_callback)},
        {"mpv_terminate_destroy",
         find_function(library, "mpv_terminate_destroy", api.terminate_destroy)},
        {"mpv_error_string", find_function(library, "mpv_error_string", api.error_string)},
    };
    for (const auto& function : functions) {
        if (!function.found)
            return QStringLiteral("%1 lacks %2").arg(library_name, QLatin1String(function.name));
    }
    return {};
}

// Runs on the worker thread. The library stays loaded for the life of the
// process: libmpv and its audio back ends do not support being unloaded.
QString open_engine(const MpvPlaybackOptions& options, std::unique_ptr<MpvApi>& api,
                    mpv_handle*& handle)
{
    void* library = dlopen(QFile::encodeName(options.library).constData(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return QStringLiteral("cannot load the playback engine: %1")
            .arg(QString::fromLocal8Bit(dlerror()));
    api = std::make_unique<MpvApi>();
    if (QString missing = find_functions(library, options.library, *api); !missing.isEmpty())
        return missing;

    handle = api->create();
    if (handle == nullptr)
        return QStringLiteral("cannot create the playback engine");
    for (const MpvOption& option : engine_options(options)) {
        const int error = api->set_option_string(handle, option.name, option.value.constData());
        // Options this libmpv does not know only cost what they would have
        // saved; a value it rejects (an unknown audio output) is fatal.
        if (error == MPV_ERROR_OPTION_NOT_FOUND)
            continue;
        if (error < 0)
            return QStringLiteral("the playback engine rejects %1=%2: %3")
                .arg(QLatin1String(option.name), QString::fromUtf8(option.value),
                     QString::fromUtf8(api->error_string(error)));
    }
    if (const int error = api->initialize(handle); error < 0)
        return QStringLiteral("cannot start the playback engine: %1")
            .arg(QString::fromUtf8(api->error_string(error)));
    return {};
}

std::int64_t entry_id_of(const mpv_node& result)
{
    if (result.format != MPV_FORMAT_NODE_MAP || result.u.list == nullptr)
        return 0;
    const mpv_node_list& map = *result.u.list;
    for (int i = 0; i < map.num; ++i) {
        if (std::strcmp(map.keys[i], "playlist_entry_id") == 0
            && map.values[i].format == MPV_FORMAT_INT64)
            return map.values[i].u.int64;
    }
    return 0;
}

// The value of a tag in libmpv's "metadata" map, whose keys are spelled
// as the file spells them ("artist" in ID3, "ARTIST" in Vorbis comments).
QString tag_value(const mpv_node& map, const char* key)
{
    if (map.format != MPV_FORMAT_NODE_MAP || map.u.list == nullptr)
        return {};
    const mpv_node_list& list = *map.u.list;
    for (int i = 0; i < list.num; ++i) {
        if (qstricmp(list.keys[i], key) == 0 && list.values[i].format == MPV_FORMAT_STRING)
            return QString::fromUtf8(list.values[i].u.string).trimmed();
    }
    return {};
}

constexpr double kMicroseconds = 1e6;

// A directory would be expanded into a playlist and a device or pipe could
// block: only regular files are handed to libmpv. A path that does not begin
// with "/" (such as "D:\\a\\one.wav" from a list written on Windows) names
// no local file, and libmpv would take it relative to the working folder.
QString unplayable_reason_of(const QString& path)
{
    if (!path.startsWith(u'/'))
        return QStringLiteral("not a full local path: %1").arg(path);
    // One UTF-16 unit gives at most three bytes of UTF-8.
    if (path.size() * 3 >= PATH_MAX && QFile::encodeName(path).size() >= PATH_MAX)
        return QStringLiteral("path longer than the system allows (%1 characters)").arg(path.size());
    const QFileInfo file(path);
    if (file.isFile())
        return {};
    if (!file.exists())
        return QStringLiteral("file not found: %1").arg(path);
    if (file.isDir())
        return QStringLiteral("a folder, not a media file: %1").arg(path);
    return QStringLiteral("not a regular file: %1").arg(path);
}

} // namespace

MpvPlaybackOptions MpvPlaybackOptions::from_environment()
{
    MpvPlaybackOptions options;
    options.audio_output = qEnvironmentVariable("SONETTE_AUDIO_OUTPUT");
    return options;
}

MpvPlayback::MpvPlayback(QObject* parent)
    : MpvPlayback(MpvPlaybackOptions::from_environment(), parent)
{
}

MpvPlayback::MpvPlayback(const MpvPlaybackOptions& options, QObject* parent)
    : QObject(parent), m_audio_output(options.audio_output), m_library(options.library)
{
    // libmpv refuses to start under another numeric locale. Set here, on the
    // UI thread before the worker exists, because setlocale is not safe
    // while other threads format numbers.
    std::setlocale(LC_NUMERIC, "C");
    m_loader = std::thread([this, options] {
        m_loaded.error = open_engine(options, m_loaded.api, m_loaded.handle);
        QMetaObject::invokeMethod(this, &MpvPlayback::finish_loading, Qt::QueuedConnection);
    });
}

MpvPlayback::~MpvPlayback()
{
    if (m_loader.joinable())
        m_loader.join();
    if (m_handle == nullptr && m_loaded.handle != nullptr) {
        m_api = std::move(m_loaded.api);
        m_handle = m_loaded.handle;
        m_loaded.handle = nullptr;
    }
    shut_down_handle();
}

void MpvPlayback::shut_down_handle()
{
    if (m_handle == nullptr)
        return;
    m_api->set_wakeup_callback(m_handle, nullptr, nullptr);
    m_api->terminate_destroy(m_handle);
    m_handle = nullptr;
}

void MpvPlayback::set_listener(Listener* listener)
{
    m_listener = listener;
}

void MpvPlayback::set_clip(const QString& full_path)
{
    ++m_clip_serial;
    m_clip_entry = 0;
    m_clip_open = false;
    m_tags = {};
    m_seek_target.reset();
    m_clip_path = full_path;
    if (const QString reason = unplayable_reason_of(full_path); !reason.isEmpty()) {
        stop_sounding();
        fail_later(reason);
        return;
    }
    switch (m_engine) {
    case Engine::Loading:
        m_pending_clip = full_path;
        return;
    case Engine::Failed:
        fail_later(m_engine_error);
        return;
    case Engine::Ready:
        load_clip(full_path);
        return;
    }
}

QString MpvPlayback::unplayable_reason(const QString& full_path) const
{
    return unplayable_reason_of(full_path);
}

void MpvPlayback::play()
{
    m_paused = false;
    m_seek_target.reset();
    apply_pause();
}

void MpvPlayback::stop()
{
    m_paused = true;
    apply_pause();
}

qint64 MpvPlayback::position_us() const
{
    if (m_seek_target)
        return *m_seek_target;
    if (!m_clip_open || m_engine != Engine::Ready)
        return 0;
    double seconds = 0;
    if (m_api->get_property(m_handle, "time-pos", MPV_FORMAT_DOUBLE, &seconds) < 0 || seconds < 0)
        return 0;
    return qint64(seconds * kMicroseconds);
}

void MpvPlayback::seek(qint64 position_us)
{
    if (!m_clip_open || m_engine != Engine::Ready)
        return;
    position_us = qMax<qint64>(position_us, 0);
    // LC_NUMERIC is "C" (see the constructor): the point is a point.
    const QByteArray seconds = QByteArray::number(double(position_us) / kMicroseconds, 'f', 6);
    const char* args[] = {"seek", seconds.constData(), "absolute+exact", nullptr};
    if (m_api->command(m_handle, args) >= 0)
        m_seek_target = position_us;
}

void MpvPlayback::set_volume(double volume)
{
    m_volume = qBound(0.0, volume, 1.0);
    apply_volume();
}

void MpvPlayback::apply_volume()
{
    if (m_engine != Engine::Ready)
        return;
    double percent = m_volume * 100.0;
    m_api->set_property(m_handle, "volume", MPV_FORMAT_DOUBLE, &percent);
}

void MpvPlayback::read_tags()
{
    m_tags = {};
    double seconds = 0;
    if (m_api->get_property(m_handle, "duration", MPV_FORMAT_DOUBLE, &seconds) >= 0 && seconds > 0)
        m_tags.length_us = qint64(seconds * kMicroseconds);
    mpv_node metadata{};
    if (m_api->get_property(m_handle, "metadata", MPV_FORMAT_NODE, &metadata) < 0)
        return;
    m_tags.artist = tag_value(metadata, "artist");
    m_tags.album = tag_value(metadata, "album");
    m_api->free_node_contents(&metadata);
}

void MpvPlayback::finish_loading()
{
    m_loader.join();
    if (!m_loaded.error.isEmpty()) {
        // A handle that was created but could not start is of no use.
        m_api = std::move(m_loaded.api);
        m_handle = std::exchange(m_loaded.handle, nullptr);
        shut_down_handle();
        m_engine = Engine::Failed;
        m_engine_error = m_loaded.error;
        qCWarning(lc_playback).noquote()
            << "the playback engine" << m_library << "cannot be used:" << m_engine_error;
        if (m_pending_clip) {
            m_pending_clip.reset();
            fail_later(m_engine_error);
        }
        return;
    }
    m_api = std::move(m_loaded.api);
    m_handle = std::exchange(m_loaded.handle, nullptr);
    m_engine = Engine::Ready;
    m_api->set_wakeup_callback(m_handle, &MpvPlayback::on_wakeup, this);
    apply_pause();
    apply_volume();
    if (m_pending_clip)
        load_clip(*std::exchange(m_pending_clip, std::nullopt));
    // Events raised before the callback was installed wake nobody.
    on_wakeup(this);
}

// loadfile replace: the previous clip ends with STOP, which is not its end.
void MpvPlayback::load_clip(const QString& absolute_path)
{
    // An absolute path begins with '/', so libmpv never takes it for a URL
    // or an option.
    const QByteArray path = QFile::encodeName(absolute_path);
    const char* args[] = {"loadfile", path.constData(), "replace", nullptr};
    mpv_node result{};
    const int error = m_api->command_ret(m_handle, args, &result);
    if (error < 0) {
        fail_later(error_text(error));
        return;
    }
    m_clip_entry = entry_id_of(result);
    m_api->free_node_contents(&result);
}

void MpvPlayback::stop_sounding()
{
    m_pending_clip.reset();
    if (m_engine != Engine::Ready)
        return;
    const char* args[] = {"stop", nullptr};
    m_api->command(m_handle, args);
}

void MpvPlayback::apply_pause()
{
    if (m_engine != Engine::Ready)
        return;
    m_api->set_property_string(m_handle, "pause", m_paused ? "yes" : "no");
}

// The failure is reported from the event loop, and only if no other clip
// was set in the meantime.
void MpvPlayback::fail_later(const QString& reason)
{
    const std::uint64_t serial = m_clip_serial;
    QMetaObject::invokeMethod(
        this,
        [this, serial, reason] {
            if (serial == m_clip_serial && m_listener != nullptr)
                m_listener->clip_failed(reason);
        },
        Qt::QueuedConnection);
}

// May run on any thread, the UI thread included, inside an mpv call: it
// only queues the drain.
void MpvPlayback::on_wakeup(void* self)
{
    auto* playback = static_cast<MpvPlayback*>(self);
    if (playback->m_drain_queued.exchange(true))
        return;
    QMetaObject::invokeMethod(playback, &MpvPlayback::drain_events, Qt::QueuedConnection);
}

void MpvPlayback::drain_events()
{
    m_drain_queued.store(false);
    // A listener may delete this component from a notification.
    const QPointer<MpvPlayback> alive(this);
    while (alive && m_handle != nullptr) {
        const mpv_event* event = m_api->wait_event(m_handle, 0);
        if (event->event_id == MPV_EVENT_NONE)
            return;
        handle_event(*event);
    }
}

void MpvPlayback::handle_event(const mpv_event& event)
{
    switch (event.event_id) {
    case MPV_EVENT_START_FILE:
        m_started_entry = static_cast<const mpv_event_start_file*>(event.data)->playlist_entry_id;
        return;
    case MPV_EVENT_FILE_LOADED:
        // FILE_LOADED carries no entry id: it belongs to the entry started last.
        if (m_started_entry == 0 || m_started_entry != m_clip_entry)
            return;
        m_clip_open = true;
        read_tags();
        if (m_listener != nullptr)
            m_listener->clip_opened();
        return;
    case MPV_EVENT_PLAYBACK_RESTART:
        // A seek asked for has been carried out: the clock is right again
        // once sound flows. While paused it would read the time less what
        // the output has buffered, so it stays at the time asked for.
        if (!m_paused)
            m_seek_target.reset();
        return;
    case MPV_EVENT_END_FILE:
        handle_end_file(event);
        return;
    case MPV_EVENT_SHUTDOWN: {
        // Nothing here asks libmpv to quit. Should it stop anyway, the
        // handle is released (it would only repeat this event), and the
        // clip and later ones fail instead of waiting forever.
        const bool had_clip = m_clip_entry != 0;
        m_clip_open = false;
        m_seek_target.reset();
        m_engine = Engine::Failed;
        m_engine_error = QStringLiteral("the playback engine has stopped");
        qCWarning(lc_playback).noquote() << m_engine_error;
        m_clip_entry = 0;
        shut_down_handle();
        if (had_clip && m_listener != nullptr)
            m_listener->clip_failed(m_engine_error);
        return;
    }
    default:
        return;
    }
}

void MpvPlayback::handle_end_file(const mpv_event& event)
{
    const auto& end = *static_cast<const mpv_event_end_file*>(event.data);
    if (end.playlist_entry_id == m_started_entry)
        m_started_entry = 0;
    if (end.playlist_entry_id == 0 || end.playlist_entry_id != m_clip_entry)
        return;
    m_clip_open = false;
    m_seek_target.reset();
    switch (end.reason) {
    case MPV_END_FILE_REASON_EOF:
        m_clip_entry = 0;
        m_audio_output_failure_logged = false;
        if (m_listener != nullptr)
            m_listener->clip_ended();
        return;
    case MPV_END_FILE_REASON_ERROR:
        m_clip_entry = 0;
        if (end.error == MPV_ERROR_AO_INIT_FAILED && log_audio_output_failure(error_text(end.error))
            && m_listener != nullptr)
            m_listener->audio_output_failed(error_text(end.error));
        if (m_listener != nullptr)
            m_listener->clip_failed(error_text(end.error));
        return;
    case MPV_END_FILE_REASON_REDIRECT: {
        // The file was a playlist: its entries are not this clip, and
        // playing what a foreign list names is not what the user chose.
        m_clip_entry = 0;
        stop_sounding();
        if (m_listener != nullptr)
            m_listener->clip_failed(QStringLiteral("a playlist, not a media file"));
        return;
    }
    case MPV_END_FILE_REASON_STOP:
    case MPV_END_FILE_REASON_QUIT:
        return;
    }
}

// "Nothing plays" is otherwise all a wrong or busy audio output leaves: the
// log names the output and the clip it failed on, once until a clip plays.
// True when this failure is the first since then.
bool MpvPlayback::log_audio_output_failure(const QString& reason)
{
    if (m_audio_output_failure_logged)
        return false;
    m_audio_output_failure_logged = true;
    const QString output = m_audio_output.isEmpty() ? QStringLiteral("(libmpv's choice)")
                                                    : m_audio_output;
    qCWarning(lc_playback).noquote() << "the audio output" << output << "cannot be opened for"
                                     << m_clip_path << "-" << reason;
    return true;
}

QString MpvPlayback::error_text(int error) const
{
    return QString::fromUtf8(m_api->error_string(error));
}

} // namespace sonette
