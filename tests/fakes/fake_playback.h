// A PlaybackComponent that records every call in order and lets a test raise
// the notifications a real component would.
#pragma once

#include "platform/playback_component.h"

#include <QSet>
#include <QStringList>

namespace sonette {

class FakePlayback final : public PlaybackComponent {
public:
    void set_listener(Listener* listener) override { m_listener = listener; }
    void set_clip(const QString& full_path) override
    {
        calls << QStringLiteral("102 ") + full_path;
        clip = full_path;
        failure_pending = unplayable.contains(full_path) || known_unplayable.contains(full_path);
        position = 0;
        clip_tags = {};
    }
    void play() override
    {
        calls << QStringLiteral("257");
        sounding = true;
    }
    void stop() override
    {
        calls << QStringLiteral("258");
        sounding = false;
    }

    qint64 position_us() const override { return position; }
    void seek(qint64 position_us) override
    {
        calls << QStringLiteral("seek %1").arg(position_us);
        position = qMax<qint64>(position_us, 0);
    }
    double volume() const override { return level; }
    void set_volume(double volume) override { level = qBound(0.0, volume, 1.0); }
    ClipTags tags() const override { return clip_tags; }
    QString unplayable_reason(const QString& full_path) const override
    {
        return known_unplayable.contains(full_path) ? QStringLiteral("file not found") : QString();
    }

    void finish_clip() { m_listener->clip_ended(); }
    void fail_audio_output(const QString& reason = QStringLiteral("audio output initialization failed"))
    {
        m_listener->audio_output_failed(reason);
        m_listener->clip_failed(reason);
    }
    void open_clip() { m_listener->clip_opened(); }
    void fail_clip(const QString& reason = QStringLiteral("not a media file"))
    {
        m_listener->clip_failed(reason);
    }
    // Reports the failure of every unplayable clip set, as the event loop of
    // a real component would, until the listener stops setting such clips.
    int deliver_failures()
    {
        int delivered = 0;
        while (failure_pending) {
            failure_pending = false;
            ++delivered;
            fail_clip();
        }
        return delivered;
    }

    QStringList calls; // "258", "102 <path>", "257", "seek <us>" in the order made
    QString clip;
    bool sounding = false;
    QSet<QString> unplayable; // clips that fail when set
    // Clips known unplayable before they are set (a missing file): they fail
    // when set, too.
    QSet<QString> known_unplayable;
    bool failure_pending = false;
    qint64 position = 0;
    double level = 1.0;
    ClipTags clip_tags; // what the clip "opened" with; reset by set_clip()

private:
    Listener* m_listener = nullptr;
};

} // namespace sonette
