// Pathwick's public class cShellLink: special folders, and shortcut files as freedesktop desktop entries.
#pragma once

#include <cstdint>
#include <string>

// Texts are UTF-8 paths. Every method returns -1 for success and 0 for
// failure and never throws; outputs keep what they held when a step fails.
// The class keeps no state between calls. Objects come from the library's
// factory (below) and are deleted by their owner.
class cShellLink {
public:
    // Special folders, with the values the Windows shell gives them.
    enum SHELLFOLDERS : std::int16_t {
        CSIDL_DESKTOP = 0,
        CSIDL_PROGRAMS = 2,
        CSIDL_CONTROLS = 3,
        CSIDL_PRINTERS = 4,
        CSIDL_PERSONAL = 5,
        CSIDL_FAVORITES = 6,
        CSIDL_STARTUP = 7,
        CSIDL_RECENT = 8,
        CSIDL_SENDTO = 9,
        CSIDL_BITBUCKET = 10,
        CSIDL_STARTMENU = 11,
        CSIDL_DESKTOPDIRECTORY = 16,
        CSIDL_DRIVES = 17,
        CSIDL_NETWORK = 18,
        CSIDL_NETHOOD = 19,
        CSIDL_FONTS = 20,
        CSIDL_TEMPLATES = 21,
        CSIDL_COMMON_STARTMENU = 22,
        CSIDL_COMMON_PROGRAMS = 23,
        CSIDL_COMMON_STARTUP = 24,
        CSIDL_COMMON_DESKTOPDIRECTORY = 25,
        CSIDL_APPDATA = 26,
        CSIDL_PRINTHOOD = 27,
    };

    // The library's own show commands (SHOWNORMAL is 5, not 1), stored in the
    // link unchanged.
    enum SHOWCMDFLAGS : std::int32_t {
        SHOWNORMAL = 5,
        SHOWMAXIMIZE = 3,
        SHOWMINIMIZE = 7,
    };

    // Storage modes, published with the class; no method uses them.
    enum STGM : std::int32_t {
        STGM_DIRECT = 0x00000000,
        STGM_TRANSACTED = 0x00010000,
        STGM_SIMPLE = 0x08000000,
        STGM_READ = 0x00000000,
        STGM_WRITE = 0x00000001,
        STGM_READWRITE = 0x00000002,
        STGM_SHARE_DENY_NONE = 0x00000040,
        STGM_SHARE_DENY_READ = 0x00000030,
        STGM_SHARE_DENY_WRITE = 0x00000020,
        STGM_SHARE_EXCLUSIVE = 0x00000010,
        STGM_PRIORITY = 0x00040000,
        STGM_DELETEONRELEASE = 0x04000000,
        STGM_CREATE = 0x00001000,
        STGM_CONVERT = 0x00020000,
        STGM_FAILIFTHERE = 0x00000000,
        STGM_NOSCRATCH = 0x00100000,
    };

    virtual ~cShellLink() = default;

    // The folder `Id` stands for (see the README's table) into `sfPath`;
    // 0 and `sfPath` unchanged for a folder with no equivalent here. `hwnd`
    // is accepted and not needed.
    virtual std::int32_t GetSystemFolderPath(std::int32_t hwnd, std::int16_t Id, std::string& sfPath) = 0;

    // Writes the desktop entry `LnkFile` that starts `ExeFile` with the
    // arguments `ExeArgs` (a command-line text: blanks separate, double
    // quotes group, \" is a quote) in `WorkDir`. Empty texts leave their keys
    // out. An existing file is replaced as a whole; a failure leaves no
    // partial file. 0 and nothing written when `LnkFile` or `ExeFile` is empty.
    virtual std::int32_t CreateShellLink(const std::string& LnkFile, const std::string& ExeFile,
                                         const std::string& WorkDir, const std::string& ExeArgs,
                                         const std::string& IconFile, const std::int32_t& IconIdx,
                                         const SHOWCMDFLAGS& ShowCmd) = 0;

    // Reads such an entry back into the same values, as plain texts. 0 when
    // `LnkFile` is empty or is no desktop entry that starts a program.
    virtual std::int32_t GetShellLinkInfo(const std::string& LnkFile, std::string& ExeFile, std::string& WorkDir,
                                          std::string& ExeArgs, std::string& IconFile, std::int32_t& IconIdx,
                                          std::int32_t& ShowCmd) = 0;
};

namespace pathwick {

inline constexpr std::int32_t kSuccess = -1;
inline constexpr std::int32_t kFailure = 0;

// The description every link carries.
inline constexpr const char* kLinkDescription = "ShellLink Sample";

// Raised whenever the class's methods or their meaning change.
inline constexpr int kInterfaceVersion = 1;

// The one exported symbol: a new cShellLink, or null when the caller expects
// another interface version.
inline constexpr const char* kFactoryName = "Pathwick_create_cShellLink";
using Factory = cShellLink* (*)(int interface_version);

} // namespace pathwick

extern "C" cShellLink* Pathwick_create_cShellLink(int interface_version);
