// The player's loader load_pls: reads a list file into the playlist model and
// starts its first entry, or says why the file is no list.
#pragma once

#include "platform/message_box.h"
#include "shared/list_chooser.h"

#include <QString>
#include <QStringList>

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
    // Media files that belong to no list: the model holds them, in this
    // order, and the first starts.
    void load_files(const QStringList& full_paths);
    // Every entry failed because no audio output could be opened.
    void report_no_audio_output(const QString& reason);

private:
    Player& m_player;
    MessageBox& m_messages;
    QString m_program_dir;
};

} // namespace sonette
