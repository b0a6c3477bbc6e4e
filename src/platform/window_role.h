// The windows of both programs, named by what they are for. The logic addresses
// a window only by its role; the user-interface layer keeps the window
// itself, so a window that is closed and made again never leaves a stale
// handle in the logic.
#pragma once

namespace sonette {

enum class WindowRole {
    Player,           // fm_player, the strip
    Playlist,         // fm_playlist, docked to the strip's right
    Compact,          // fm_mu, the compact control window of tray mode
    Chooser,          // fmChoise
    Generator,        // fm_listcreator
    DirectoryChooser, // fm_destination
    Copy,             // fm_copy
    Tips,             // fm_tip
    Help,             // fm_help
    About,            // fm_about
    // Setwright's own windows (it shares Chooser and About).
    Editor,           // fm_editor
    ChooseFile,       // fm_choosefile, the manual add window
    MoveTo,           // fm_moveto, the move-after window
};

} // namespace sonette
