// Starting the list editor Setwright on the current list, from any window of
// the player.
#pragma once

#include "platform/message_box.h"
#include "platform/process_launcher.h"

#include <QString>

namespace sonette {

// Starts program_dir/Setwright with the list name as its one argument, blanks
// and all, and does not wait; tells the user when it cannot be started, and
// then returns false.
bool start_editor(ProcessLauncher& launcher, MessageBox& messages, const QString& program_dir,
                  const QString& list_name);

} // namespace sonette
