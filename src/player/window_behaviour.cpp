#include "player/window_behaviour.h"

#include "player/player_settings.h"
#include "shared/version.h"

namespace sonette {

namespace {
const QString kMain = QStringLiteral("Main");
const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");
const QString kMode = QStringLiteral("Mode");
} // namespace

WindowBehaviour::WindowBehaviour(SettingsStore& settings, WindowEffects& effects, QObject* parent)
    : QObject(parent), m_settings(settings), m_effects(effects)
{
}

void WindowBehaviour::place_at_start(int screen_width_twips)
{
    m_effects.make_layered(WindowRole::Player);
    m_effects.make_topmost(WindowRole::Player);
    m_effects.set_opacity(WindowRole::Player, kTranslucentAlpha);

    const int default_left =
        screen_width_twips - kPlaylistWidthTwips - kPlayerWidthTwips - kDefaultRightMarginTwips;
    const QString left = m_settings.value(kSettingsApplication, kMain, kLeft, {});
    const QString top = m_settings.value(kSettingsApplication, kMain, kTop, {});
    m_left_twips = left.isNull() ? default_left : read_number_setting(left);
    m_top_twips = top.isNull() ? 0 : read_number_setting(top);
    emit moved(m_left_twips, m_top_twips);
}

void WindowBehaviour::hover() { m_effects.set_opacity(WindowRole::Player, kOpaqueAlpha); }

void WindowBehaviour::drag_begin(int x_twips, int y_twips)
{
    m_dragging = true;
    m_drag_x_twips = x_twips;
    m_drag_y_twips = y_twips;
}

void WindowBehaviour::drag_move(int x_twips, int y_twips)
{
    hover();
    if (!m_dragging)
        return;
    m_left_twips += x_twips - m_drag_x_twips;
    m_top_twips += y_twips - m_drag_y_twips;
    emit moved(m_left_twips, m_top_twips);
}

void WindowBehaviour::drag_end() { m_dragging = false; }

void WindowBehaviour::toggle_playlist()
{
    m_playlist_shown = !m_playlist_shown;
    emit playlist_shown_changed(m_playlist_shown);
}

void WindowBehaviour::store_settings()
{
    m_settings.set_value(kSettingsApplication, kMain, kLeft, number_setting_text(m_left_twips));
    m_settings.set_value(kSettingsApplication, kMain, kTop, number_setting_text(m_top_twips));
    m_settings.set_value(kSettingsApplication, kMain, kMode, flag_setting_text(m_in_tray));
}

} // namespace sonette
