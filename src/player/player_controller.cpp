#include "player/player_controller.h"

#include "player/player_settings.h"
#include "shared/version.h"

#include <QDir>

#include <utility>

namespace sonette {

namespace {
const QString kMain = QStringLiteral("Main");
const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");
const QString kMode = QStringLiteral("Mode");
} // namespace

PlayerController::PlayerController(PlayerServices services, Player& player, PlaylistModel& model,
                                   QString program_dir, QString command_line, QObject* parent)
    : QObject(parent),
      m_services(services),
      m_player(player),
      m_model(model),
      m_program_dir(std::move(program_dir)),
      m_command_line(std::move(command_line))
{
}

PlayerController::~PlayerController() = default;

void PlayerController::place_window(WindowId player_window, int screen_width_twips)
{
    m_window = player_window;

    m_services.effects.make_layered(m_window);
    m_services.effects.make_topmost(m_window);
    m_services.effects.set_opacity(m_window, kTranslucentAlpha);

    const int default_left =
        screen_width_twips - kPlaylistWidthTwips - kPlayerWidthTwips - kDefaultRightMarginTwips;
    const QString left = m_services.settings.value(kSettingsApplication, kMain, kLeft, {});
    const QString top = m_services.settings.value(kSettingsApplication, kMain, kTop, {});
    m_left_twips = left.isNull() ? default_left : read_number_setting(left);
    m_top_twips = top.isNull() ? 0 : read_number_setting(top);
    emit moved(m_left_twips, m_top_twips);
}

void PlayerController::finish_start_up(const std::function<void()>& set_link)
{
    if (set_link)
        set_link();
    change_list();
}

void PlayerController::load_pls()
{
    m_player.clear_list();
    const QString path = QDir(m_program_dir).filePath(m_current_list_name);
    PlaylistReadResult read = read_playlist_file(path, m_program_dir, PathStyle::Posix);
    if (read.status != ReadStatus::Ok) {
        report_unusable_list();
        return;
    }
    m_player.set_list(std::move(read.entries));
    set_enabled(true);
    m_player.next();
}

void PlayerController::report_unusable_list()
{
    // A list that exists but cannot be read is no more usable than a missing
    // one, so both get the same message.
    m_services.messages.show(QStringLiteral("没有有效的播放列表文件\r\n请使用生成器生成"),
                             player_title(), MessageIcon::Exclamation, MessageButtons::Ok);
    // With no generator to turn to, the player stays usable instead of
    // hiding, so another list can be chosen or the program quit.
    set_enabled(true);
}

void PlayerController::change_list()
{
    // The chooser already waiting keeps the user's place in it.
    if (m_chooser)
        return;
    set_enabled(false);
    m_chooser = std::make_unique<ListChooser>(
        m_services.settings, m_services.messages, m_program_dir, m_command_line,
        m_current_list_name, ChooserHost::player([this] { load_pls(); }));
    if (m_chooser->open() == ListChooser::Opening::Accepted) {
        m_chooser.reset();
        return;
    }
    emit chooser_waiting(*m_chooser);
}

void PlayerController::chooser_closed()
{
    if (!m_chooser)
        return;
    const ListChooser::Closing closing = m_chooser->close();
    m_chooser.reset();
    // With an empty catalogue the player's windows would stay disabled with
    // no way on, so it ends as it does when no list was settled at all.
    if (closing == ListChooser::Closing::EndProgram || m_current_list_name == kEmptyCatalogue)
        emit end_program();
}

void PlayerController::start_editor()
{
    const QString program = QDir(m_program_dir).filePath(QStringLiteral("Setwright"));
    if (m_services.launcher.start_detached(program, {m_current_list_name}, WindowShow::Normal))
        return;
    m_services.messages.show(
        QStringLiteral("无法找到列表编辑程序Setwright.exe，请重新下载或解压缩"), player_title(),
        MessageIcon::Exclamation, MessageButtons::Ok);
}

void PlayerController::quit()
{
    store_place();
    emit end_program();
}

void PlayerController::store_place()
{
    m_services.settings.set_value(kSettingsApplication, kMain, kLeft, number_setting_text(m_left_twips));
    m_services.settings.set_value(kSettingsApplication, kMain, kTop, number_setting_text(m_top_twips));
    // The player has no tray icon to be in yet.
    m_services.settings.set_value(kSettingsApplication, kMain, kMode, flag_setting_text(false));
}

void PlayerController::key_typed(const QString& text)
{
    if (text.size() != 1)
        return;
    switch (text.at(0).toUpper().unicode()) {
    case 'P': m_player.play_pause(); break;
    case 'N': m_player.next(); break;
    case 'B': m_player.previous(); break;
    case 'R': m_player.toggle_repeat(); break;
    case 'X': quit(); break;
    default: break;
    }
}

void PlayerController::hover() { m_services.effects.set_opacity(m_window, kOpaqueAlpha); }

void PlayerController::drag_begin(int x_twips, int y_twips)
{
    m_dragging = true;
    m_drag_x_twips = x_twips;
    m_drag_y_twips = y_twips;
}

void PlayerController::drag_move(int x_twips, int y_twips)
{
    hover();
    if (!m_dragging)
        return;
    m_left_twips += x_twips - m_drag_x_twips;
    m_top_twips += y_twips - m_drag_y_twips;
    emit moved(m_left_twips, m_top_twips);
}

void PlayerController::drag_end() { m_dragging = false; }

void PlayerController::toggle_playlist()
{
    m_playlist_shown = !m_playlist_shown;
    emit playlist_shown_changed(m_playlist_shown);
}

void PlayerController::set_enabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabled_changed(m_enabled);
}

QString PlayerController::entry_path(int position) const
{
    return m_model.has_position(position) ? m_model.path(position) : QString();
}

QString PlayerController::entry_name(int position) const
{
    return m_model.has_position(position) ? m_model.name(position) : QString();
}

} // namespace sonette
