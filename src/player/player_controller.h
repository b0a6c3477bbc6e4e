// What the strip fm_player does beyond playback and window behaviour: the
// start-up sequence, the letter keys, starting the editor and quitting.
#pragma once

#include "platform/message_box.h"
#include "platform/process_launcher.h"

#include <QObject>
#include <QString>

#include <functional>

namespace sonette {

class ListSession;
class Player;
class WindowBehaviour;

class PlayerController final : public QObject {
    Q_OBJECT
public:
    PlayerController(Player& player, ListSession& session, WindowBehaviour& behaviour,
                     ProcessLauncher& launcher, MessageBox& messages, QString editor_dir,
                     QObject* parent = nullptr);

    // Once the strip is shown: the shortcut (set_link, which may do nothing),
    // then the list, settled and loaded. The shortcut waits for the strip
    // because opening its library waits for the dynamic loader, which is busy
    // loading the playback engine.
    void finish_start_up(const std::function<void()>& set_link);

    // A key typed while a player window has the focus: N, B, P, R, X and M
    // in either case; every other key does nothing.
    void key_typed(const QString& text);
    // False when the editor could not be started (the user has been told).
    bool start_editor();
    // Stores the settings and ends the program.
    void quit();

signals:
    // The program is to end now (after quitting or a chooser closed with no list).
    void end_program();

private:
    Player& m_player;
    ListSession& m_session;
    WindowBehaviour& m_behaviour;
    ProcessLauncher& m_launcher;
    MessageBox& m_messages;
    // The folder of Setwright.
    QString m_editor_dir;
};

} // namespace sonette
