// What the player's tests stand on: a temporary program directory, the fake
// platform services, the model and the player.
#pragma once

#include "fake_message_box.h"
#include "fake_playback.h"
#include "fake_process_launcher.h"
#include "fake_settings_store.h"
#include "fake_window_effects.h"
#include "player/player.h"
#include "player/player_controller.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sonette {

struct PlayerRig {
    void write_list(const QString& name, const QByteArray& content)
    {
        QFile file(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    PlayerServices services() { return {settings, messages, launcher, effects}; }

    QTemporaryDir dir;
    FakeSettingsStore settings;
    FakeMessageBox messages;
    FakeProcessLauncher launcher;
    FakeWindowEffects effects;
    FakePlayback playback;
    PlaylistModel model;
    Player player{playback, model};
};

} // namespace sonette
