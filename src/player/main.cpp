// Sonette: the composition root of the player.
#include "platform/instance_bus.h"
#include "platform/mpris_service.h"
#include "platform/display_platform.h"
#include "platform/mpv_playback.h"
#include "platform/qmessage_box.h"
#include "platform/qprocess_launcher.h"
#include "platform/qsettings_store.h"
#include "platform/qt_tray_icon.h"
#include "platform/qt_window_effects.h"
#include "player/command_line.h"
#include "player/fm_player.h"
#include "player/player_icon.h"
#include "player/player_logic.h"
#include "player/player_windows.h"
#include "player/set_link.h"
#include "player/tips_browser.h"
#include "shared/accessible_button.h"
#include "shared/interface_language.h"
#include "shared/program_layout.h"
#include "shared/widgets.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFont>
#include <QScreen>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

namespace {

// fontconfig does not map the Chinese system font names to a font that has
// Chinese glyphs, so the program does.
void substitute_chinese_fonts()
{
    const QStringList cjk{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Serif CJK SC"),
                          QStringLiteral("WenQuanYi Zen Hei")};
    for (const char* name : {"宋体", "SimSun", "新宋体", "NSimSun"})
        QFont::insertSubstitutions(QString::fromUtf8(name), cjk);
}

QRect twips_rect(const QRect& pixels)
{
    using sonette::twips_from_pixels;
    return {twips_from_pixels(pixels.x()), twips_from_pixels(pixels.y()),
            twips_from_pixels(pixels.width()), twips_from_pixels(pixels.height())};
}

sonette::ScreenLayout screen_layout()
{
    sonette::ScreenLayout layout;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        layout.primary_width_twips = sonette::twips_from_pixels(primary->geometry().width());
    for (const QScreen* screen : QGuiApplication::screens())
        layout.screens_twips.push_back(twips_rect(screen->geometry()));
    return layout;
}

// The compact window's place by the primary screen's full size, as the
// player computes it at start; the window itself is made on first showing.
void place_compact_window(sonette::CompactControl& compact)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    compact.place_at_start(sonette::twips_from_pixels(primary->geometry().width()),
                           sonette::twips_from_pixels(primary->geometry().height()));
}

void announce_changes(const sonette::Player& player, const sonette::PlaylistModel& model,
                      sonette::MprisService& mpris)
{
    using sonette::MprisService;
    using sonette::Player;
    using sonette::PlaylistModel;
    QObject::connect(&model, &PlaylistModel::row_removed, &mpris, &MprisService::entry_removed);
    QObject::connect(&model, &PlaylistModel::row_moved, &mpris, &MprisService::entry_moved);
    QObject::connect(&player, &Player::playing_changed, &mpris, &MprisService::playing_changed);
    QObject::connect(&player, &Player::stopped_changed, &mpris, &MprisService::stopped_changed);
    QObject::connect(&player, &Player::current_opened, &mpris, &MprisService::current_opened);
    QObject::connect(&player, &Player::repeat_changed, &mpris, &MprisService::repeat_changed);
    QObject::connect(&player, &Player::current_changed, &mpris, &MprisService::current_changed);
    QObject::connect(&player, &Player::list_changed, &mpris, &MprisService::list_changed);
}

QStringList arguments_of(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// A later start gives its request to the player already running; the
// process then ends. True when it did (or must end anyway), with `status`.
bool handed_over(sonette::InstanceBus& instance, const sonette::OpenRequest& request, int& status)
{
    if (instance.claim() != sonette::InstanceBus::Claim::Running)
        return false;
    QString error;
    if (instance.hand_over(request.list_name, request.media_files, error)) {
        status = EXIT_SUCCESS;
        return true;
    }
    // The other player may have ended in the meantime: this one takes over.
    if (instance.claim() == sonette::InstanceBus::Claim::First)
        return false;
    print(stderr, QStringLiteral("Sonette: the running player does not answer: %1\n").arg(error));
    status = EXIT_FAILURE;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    using sonette::CommandLine;
    // Options are answered before anything else starts, without a display:
    // a bare application object carries the translation of their texts.
    const QStringList arguments = arguments_of(argc, argv);
    const CommandLine command_line = sonette::parse_command_line(arguments, QDir::currentPath());
    if (command_line.action != CommandLine::Action::Run) {
        QCoreApplication options_only(argc, argv);
        sonette::install_interface_translation();
        const CommandLine answer = sonette::parse_command_line(arguments, QDir::currentPath());
        const bool refused = answer.action == CommandLine::Action::Refuse;
        print(refused ? stderr : stdout, answer.text);
        return refused ? EXIT_FAILURE : EXIT_SUCCESS;
    }

    // Reading the font configuration is the longest step before the strip
    // can be drawn; it runs beside the start of Qt (fontconfig is thread-safe).
    std::thread font_configuration([] { FcInit(); });
    sonette::prepare_display_platform();
    QApplication app(argc, argv);
    sonette::install_interface_translation();
    QApplication::setQuitOnLastWindowClosed(false);
    using namespace sonette;
    let_enter_press_buttons(app);

    InstanceBus instance(QDBusConnection::sessionBus());
    if (int status = 0; handed_over(instance, command_line.request, status)) {
        font_configuration.join();
        return status;
    }

    // Reading the icon loads Qt's image format plugins. It comes before
    // libmpv starts loading: the dynamic loader takes one load at a time, and
    // a plugin load behind libmpv's waits about 50 ms for it.
    QApplication::setWindowIcon(player_icon());

    // libmpv loads on its own thread while the windows are built.
    MpvPlayback playback(MpvPlaybackOptions::from_environment());

    substitute_chinese_fonts();
    QSettingsStore settings;
    QMessageBoxShower messages;
    QProcessLauncher launcher;
    QtWindowEffects effects;
    PlayerWindows windows(effects);
    QtTrayIcon tray(QApplication::windowIcon());

    const ProgramLayout layout = running_program_layout(QCoreApplication::applicationDirPath());
    PlayerLogic logic({settings, messages, launcher, effects, windows, playback, tray}, layout,
                      command_line.request.list_name);
    logic.start_with_files(command_line.request.media_files);
    QObject::connect(&instance, &InstanceBus::open_requested, &app,
                     [&logic](const QString& list_name, const QStringList& media_files) {
                         logic.open({list_name, media_files});
                     });
    windows.create_strip(logic);
    QObject::connect(&logic.controller, &PlayerController::end_program, &app,
                     [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);

    // A lost connection is replaced by a new one of its own name each time.
    MprisService mpris(logic.media, QDBusConnection::sessionBus(), [] {
        static int reconnections = 0;
        return QDBusConnection::connectToBus(
            QDBusConnection::SessionBus,
            QStringLiteral("sonette-session-%1").arg(++reconnections));
    });
    // The list is settled and loaded once the strip is on the screen (or
    // after a moment, should no drawing be reported), so that it shows at once.
    bool started = false;
    auto finish_start_up = [&] {
        if (std::exchange(started, true))
            return;
        // Media keys and media clients; without a session bus the player
        // runs as before. The first list is announced by being there when
        // clients ask, not by a change signal of every entry.
        const bool media_control = mpris.start();
        logic.finish_start_up([&layout] { setLink(layout); });
        windows.open_tips_at_start(tips_at_start(settings) ? PlayerWindows::TipsAtStart::Shown
                                                           : PlayerWindows::TipsAtStart::LoadedHidden);
        if (media_control)
            announce_changes(logic.player, logic.model, mpris);
    };
    constexpr int kLongestWaitForDrawing_ms = 250;
    QObject::connect(windows.strip(), &fm_player::first_painted, &app,
                     [&] { QTimer::singleShot(0, &app, finish_start_up); });
    QTimer::singleShot(kLongestWaitForDrawing_ms, &app, finish_start_up);

    logic.behaviour.place_at_start(screen_layout());
    place_compact_window(logic.compact);
    logic.behaviour.show_at_start();
    const int status = QApplication::exec();
    windows.destroy_windows();
    font_configuration.join();
    return status;
}
