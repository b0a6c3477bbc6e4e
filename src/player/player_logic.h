// Everything the player is, below its windows: the playlist model, playback,
// the list session with its loader, window behaviour, the strip's commands
// and the view that media controllers get. The windows stand on this; tests
// build it on the fake platform.
#pragma once

#include "platform/message_box.h"
#include "platform/playback_component.h"
#include "platform/process_launcher.h"
#include "platform/settings_store.h"
#include "platform/tray_icon.h"
#include "platform/window_effects.h"
#include "player/compact_control.h"
#include "player/command_line.h"
#include "player/media_adapter.h"
#include "player/missing_list.h"
#include "player/player.h"
#include "player/list_commands.h"
#include "player/player_controller.h"
#include "player/playlist_controller.h"
#include "player/playlist_loader.h"
#include "player/playlist_model.h"
#include "player/window_behaviour.h"
#include "shared/list_session.h"
#include "shared/program_layout.h"
#include "shared/window_requests.h"

#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace sonette {

struct PlayerServices {
    SettingsStore& settings;
    MessageBox& messages;
    ProcessLauncher& launcher;
    WindowEffects& effects;
    WindowRequests& windows;
    PlaybackComponent& playback;
    TrayIcon& tray;
};

struct PlayerLogic {
    // The lists live in the layout's list folder (the program directory of
    // a portable player).
    PlayerLogic(PlayerServices services, const ProgramLayout& layout, const QString& command_line)
        : services(services),
          layout(layout),
          program_dir(layout.lists()),
          player(services.playback, model),
          loader(player, services.messages, program_dir),
          session(services.settings, services.messages, services.windows,
                  ListSession::Binding::Player, program_dir, command_line,
                  [this](const QString& list_path) { return load(list_path); }),
          behaviour(services.settings, services.effects, services.windows, services.tray, model),
          controller(player, session, behaviour, services.launcher, services.messages, layout.programs()),
          media(player, model, services.playback,
                {[this] { controller.quit(); }, [this] { behaviour.bring_forward(); },
                 [this](const QStringList& files) { open({{}, files}); }},
                cover_cache_dir()),
          missing_list(services.windows, session),
          commands(model, player),
          playlist(model, commands, behaviour, services.windows),
          compact(model, commands, services.effects, services.windows, behaviour, playlist)
    {
        // No list file at all is met like a missing one: the generator shows.
        session.set_no_list_handler([this] {
            loader.report_missing_list();
            missing_list.list_missing();
        });
        // Going to an entry, from either list window, closes the playlist
        // window's list on the entry that now plays.
        QObject::connect(&commands, &ListCommands::went_to, &behaviour,
                         &WindowBehaviour::show_current_in_playlist);
        QObject::connect(&player, &Player::no_audio_output, &player,
                         [this](const QString& reason) { loader.report_no_audio_output(reason); });
    }

    // Media files named on the command line play, as a temporary list, in
    // place of the list the chooser would settle at start-up.
    void start_with_files(const QStringList& files) { m_start_files = files; }

    // Once the strip is shown: the shortcut, then the list (or the start's
    // media files); what was handed over meanwhile follows.
    void finish_start_up(const std::function<void()>& set_link)
    {
        if (m_start_files.isEmpty()) {
            controller.finish_start_up(set_link);
        } else {
            if (set_link)
                set_link();
            play_files(m_start_files);
        }
        m_started = true;
        if (std::optional<OpenRequest> waiting = std::exchange(m_waiting, std::nullopt))
            open(*waiting);
    }

    // What a later start of the program (or a media client) hands over: a
    // list to change to, media files to play, or nothing, which brings the
    // player forward. Before start-up has finished the last one waits.
    void open(const OpenRequest& request)
    {
        if (!m_started) {
            m_waiting = request;
            return;
        }
        if (!request.media_files.isEmpty())
            play_files(request.media_files);
        else if (!request.list_name.isEmpty())
            session.open_list(request.list_name);
        else
            behaviour.bring_forward();
    }

    // What the windows made on request need as well.
    const PlayerServices services;
    const ProgramLayout layout;
    // Where the lists live.
    const QString program_dir;
    PlaylistModel model;
    Player player;
    PlaylistLoader loader;
    ListSession session;
    WindowBehaviour behaviour;
    PlayerController controller;
    MediaAdapter media;
    MissingListRecovery missing_list;
    ListCommands commands;
    PlaylistController playlist;
    CompactControl compact;

private:
    // Covers of music files are kept in the user's cache folder.
    static QString cover_cache_dir()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
               + QStringLiteral("/Sonette/covers");
    }

    void play_files(const QStringList& files)
    {
        session.play_temporary_list([this, files] { loader.load_files(files); });
    }

    LoadOutcome load(const QString& list_path)
    {
        const LoadOutcome outcome = loader.load_pls(list_path);
        if (outcome == LoadOutcome::Missing)
            missing_list.list_missing();
        return outcome;
    }

    QStringList m_start_files;
    bool m_started = false;
    std::optional<OpenRequest> m_waiting;
};

} // namespace sonette
