// A PlaybackComponent that records every call in order and lets a test raise
// the notifications a real component would.
#pragma once

#include "platform/playback_component.h"

#include <QStringList>

namespace sonette {

class FakePlayback final : public PlaybackComponent {
public:
    void set_listener(Listener* listener) override { m_listener = listener; }
    void set_clip(const QString& full_path) override
    {
        calls << QStringLiteral("102 ") + full_path;
        clip = full_path;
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

    void finish_clip() { m_listener->play_state_changed(kStatePlaying, kStateStopped); }
    void open_clip() { m_listener->clip_opened(); }
    void fail_clip() { m_listener->clip_failed(QStringLiteral("cannot play ") + clip); }

    QStringList calls; // "258", "102 <path>", "257" in the order made
    QString clip;
    bool sounding = false;

private:
    Listener* m_listener = nullptr;
};

} // namespace sonette
