// What the player's tests stand on: a temporary program directory, the fake
// platform services and the player's logic built on them.
#pragma once

#include "fake_message_box.h"
#include "fake_playback.h"
#include "fake_process_launcher.h"
#include "fake_settings_store.h"
#include "fake_tray_icon.h"
#include "fake_window_effects.h"
#include "fake_window_requests.h"
#include "player/player_logic.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace sonette {

struct PlayerRig {
    void write_list(const QString& name, const QByteArray& content)
    {
        QFile file(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The logic as the program builds it, in this program directory.
    PlayerLogic& make_logic(const QString& command_line = {}, const QString& program_dir = {})
    {
        logic.reset(); // one logic at a time listens to the fakes
        logic = std::make_unique<PlayerLogic>(
            PlayerServices{settings, messages, launcher, effects, windows, playback, tray},
            program_dir.isEmpty() ? dir.path() : program_dir, command_line);
        return *logic;
    }

    QTemporaryDir dir;
    FakeSettingsStore settings;
    FakeMessageBox messages;
    FakeProcessLauncher launcher;
    FakeWindowEffects effects;
    FakeWindowRequests windows;
    FakePlayback playback;
    FakeTrayIcon tray;
    std::unique_ptr<PlayerLogic> logic;
};

} // namespace sonette
