#include "player/fm_player.h"

#include "player/play_button_widget.h"
#include "player/player_logic.h"
#include "player/player_menu.h"
#include "shared/widgets.h"

#include <QCloseEvent>
#include <algorithm>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>

namespace sonette {

namespace {
constexpr int kPlayImageWidthTwips = 270;
constexpr int kLabelButtonWidthTwips = 195;
// Neighbouring label buttons share their one-pixel edge.
constexpr int kLabelButtonPitchTwips = 180;

QFont small_serif_font()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(7.5);
    return font;
}

QFont song_font()
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(10.5);
    return font;
}

// Narrows the letters of a caption that is wider than its button, so that
// every caption the button can show stands whole.
void fit_captions(LabelButton& button, const QStringList& captions)
{
    QFont font = button.font();
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& caption : captions)
        widest = std::max(widest, metrics.horizontalAdvance(caption));
    const qreal room = button.contentsRect().width() - 1;
    if (widest <= room || widest <= 0)
        return;
    font.setStretch(std::max(50, static_cast<int>(100 * room / widest)));
    button.setFont(font);
}

QPoint twips_point(QPoint pixels)
{
    return {twips_from_pixels(pixels.x()), twips_from_pixels(pixels.y())};
}
} // namespace

fm_player::fm_player(PlayerLogic& logic, const MenuCommands& menu_commands, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_logic(logic)
{
    setObjectName(QStringLiteral("fm_player"));
    setWindowTitle(QStringLiteral("Sonette"));
    setFixedSize(pixels_from_twips(kPlayerWidthTwips), pixels_from_twips(kPlayerHeightTwips));

    cm_play = new PlayButton(this);
    cm_play->setObjectName(QStringLiteral("cm_play"));
    cm_play->setGeometry(0, 0, pixels_from_twips(kPlayImageWidthTwips),
                         pixels_from_twips(kPlayerHeightTwips));

    using Look = LabelButton::Look;
    cm_next = add_label_button("cm_next", QStringLiteral(">>"), tr("下一首"),
                               StripSlot::Next, Look::PressedWhileHeld);
    cm_prev = add_label_button("cm_prev", QStringLiteral("<<"), tr("上一首"),
                               StripSlot::Previous, Look::PressedWhileHeld);
    chk_reply = add_label_button("chk_reply", QStringLiteral("R"),
                                 tr("单曲重复(陷入时重复)"), StripSlot::Repeat,
                                 Look::ShowsState);
    cm_move = add_label_button("cm_move", QStringLiteral("+"), tr("移动窗体"),
                               StripSlot::Move, Look::PressedWhileHeld);
    cm_tray = add_label_button("cm_tray", QStringLiteral("↓"), tr("任务栏模式"),
                               StripSlot::Tray, Look::PressedWhileHeld);
    cm_quit = add_label_button("cm_quit", QStringLiteral("Ｘ"), tr("关闭播放器"),
                               StripSlot::Quit, Look::PressedWhileHeld);
    cm_more = add_label_button("cm_more", QStringLiteral("M<"), tr("收起播放列表"),
                               StripSlot::More, Look::PressedWhileHeld);

    for (LabelButton* button : {cm_next, cm_prev, chk_reply, cm_quit, cm_more})
        button->setFont(small_serif_font());
    cm_move->setFont(song_font());
    fit_captions(*cm_more, {QStringLiteral("M<"), QStringLiteral("M>")});

    Player& player = m_logic.player;
    WindowBehaviour& behaviour = m_logic.behaviour;
    PlayerController& controller = m_logic.controller;
    connect(cm_play, &PlayButton::clicked, &player, &Player::play_pause);
    connect(cm_next, &LabelButton::released, &player, &Player::next);
    connect(cm_prev, &LabelButton::released, &player, &Player::previous);
    connect(chk_reply, &LabelButton::clicked, &player, &Player::toggle_repeat);
    connect(cm_quit, &LabelButton::released, &controller, &PlayerController::quit);
    connect(cm_more, &LabelButton::released, &behaviour, &WindowBehaviour::toggle_playlist);
    connect(cm_move, &LabelButton::pressed, this, [&behaviour](QPoint at) {
        const QPoint twips = twips_point(at);
        behaviour.drag_begin(twips.x(), twips.y());
    });
    connect(cm_move, &LabelButton::moved, this, [&behaviour](QPoint at) {
        const QPoint twips = twips_point(at);
        behaviour.drag_move(twips.x(), twips.y());
    });
    // A quick drag lets go of the button before the strip catches up with the
    // pointer: the release ends the drag wherever it happens.
    connect(cm_move, &LabelButton::let_go, &behaviour, &WindowBehaviour::drag_end);
    // Arrow keys on the focused handle move the strip as a short drag does.
    cm_move->set_drag_handle();
    connect(cm_move, &LabelButton::nudged, this, [&behaviour](QPoint by) {
        behaviour.drag_begin(0, 0);
        const QPoint twips = twips_point(by);
        behaviour.drag_move(twips.x(), twips.y());
        behaviour.drag_end();
    });
    connect(cm_tray, &LabelButton::released, &behaviour, &WindowBehaviour::to_tray);
    connect(cm_play, &PlayButton::hovered, &behaviour, &WindowBehaviour::hover);
    for (LabelButton* button : {cm_next, cm_prev, chk_reply, cm_move, cm_tray, cm_quit, cm_more})
        connect(button, &LabelButton::hovered, &behaviour, &WindowBehaviour::hover);

    connect(&player, &Player::playing_changed, this, &fm_player::show_playing);
    connect(&player, &Player::repeat_changed, this, &fm_player::show_repeat);
    connect(&behaviour, &WindowBehaviour::playlist_shown_changed, this,
            &fm_player::show_playlist_shown);
    connect(&behaviour, &WindowBehaviour::moved, this, &fm_player::move_to);
    connect(&m_logic.session, &ListSession::enabled_changed, this, &QWidget::setEnabled);

    mu = build_player_menu(this, MenuKind::Player, menu_commands);
    show_playing(player.is_playing());
    show_repeat(player.is_repeating());
    setEnabled(m_logic.session.is_enabled());
    // A click anywhere on the strip gives it the keys (its letters); Tab
    // goes from button to button and never stops on the strip itself.
    setFocusPolicy(Qt::ClickFocus);
    setAccessibleName(QStringLiteral("Sonette"));
    // Tooltips show on the strip while the user works in another window.
    setAttribute(Qt::WA_AlwaysShowToolTips);
}

LabelButton* fm_player::add_label_button(const char* name, const QString& caption,
                                         const QString& tooltip, StripSlot slot,
                                         LabelButton::Look look)
{
    auto* button = new LabelButton(caption, tooltip, look, this);
    button->setObjectName(QString::fromLatin1(name));
    const int left_twips = kPlayImageWidthTwips + static_cast<int>(slot) * kLabelButtonPitchTwips;
    button->setGeometry(pixels_from_twips(left_twips), 0,
                        pixels_from_twips(kLabelButtonWidthTwips),
                        pixels_from_twips(kPlayerHeightTwips));
    return button;
}

LabelButton* fm_player::button(const QString& name) const
{
    return findChild<LabelButton*>(name, Qt::FindDirectChildrenOnly);
}

void fm_player::show_playing(bool playing) { cm_play->set_pressed_look(playing); }

void fm_player::show_repeat(bool repeating) { chk_reply->set_pressed_look(repeating); }

void fm_player::show_playlist_shown(bool shown)
{
    cm_more->setText(shown ? QStringLiteral("M<") : QStringLiteral("M>"));
    cm_more->set_purpose(shown ? tr("收起播放列表") : tr("展开播放列表"));
}

void fm_player::move_to(int left_twips, int top_twips)
{
    move(pixels_from_twips(left_twips), pixels_from_twips(top_twips));
}

void fm_player::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_painted)
        return;
    m_painted = true;
    emit first_painted();
}

void fm_player::keyPressEvent(QKeyEvent* event)
{
    m_logic.controller.key_typed(event->text());
}

void fm_player::closeEvent(QCloseEvent* event)
{
    // The system closing the window unloads it like a quit.
    event->ignore();
    m_logic.controller.quit();
}

} // namespace sonette
