// The player's loader load_pls: reads a list file into the playlist model and
// starts its first entry, or says why the file is no list.
#pragma once

#include "platform/message_box.h"
#include "shared/list_chooser.h"

#include <QString>

namespace sonette {

class Player;

class PlaylistLoader {
public:
    PlaylistLoader(Player& player, MessageBox& messages, QString program_dir);

    // Empties the model first, whatever follows. A missing file gets the
    // missing-list message; a file that exists but is no usable list gets a
    // message naming it. Never loops, never throws.
    LoadOutcome load_pls(const QString& list_path);
    // The missing-list message: no list file to play, use the generator.
    void report_missing_list();

private:
    Player& m_player;
    MessageBox& m_messages;
    QString m_program_dir;
};

} // namespace sonette
