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
        failure_pending = unplayable.contains(full_path);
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

    void finish_clip() { m_listener->clip_ended(); }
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

    QStringList calls; // "258", "102 <path>", "257" in the order made
    QString clip;
    bool sounding = false;
    QSet<QString> unplayable; // clips that fail when set
    bool failure_pending = false;

private:
    Listener* m_listener = nullptr;
};

} // namespace sonette
