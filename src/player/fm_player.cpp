#include "player/fm_player.h"

#include "player/label_button_widget.h"
#include "player/play_button_widget.h"
#include "player/player.h"
#include "player/player_controller.h"
#include "shared/widgets.h"

#include <QCloseEvent>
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

QPoint twips_point(QPoint pixels)
{
    return {twips_from_pixels(pixels.x()), twips_from_pixels(pixels.y())};
}
} // namespace

fm_player::fm_player(PlayerController& controller, Player& player, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_controller(controller),
      m_player(player)
{
    setObjectName(QStringLiteral("fm_player"));
    setWindowTitle(QStringLiteral("Sonette"));
    setFixedSize(pixels_from_twips(kPlayerWidthTwips), pixels_from_twips(kPlayerHeightTwips));

    cm_play = new PlayButton(this);
    cm_play->setObjectName(QStringLiteral("cm_play"));
    cm_play->setGeometry(0, 0, pixels_from_twips(kPlayImageWidthTwips),
                         pixels_from_twips(kPlayerHeightTwips));

    cm_next = add_label_button("cm_next", QStringLiteral(">>"), QStringLiteral("下一首"), 0, false);
    cm_prev = add_label_button("cm_prev", QStringLiteral("<<"), QStringLiteral("上一首"), 1, false);
    chk_reply = add_label_button("chk_reply", QStringLiteral("R"),
                                 QStringLiteral("单曲重复(陷入时重复)"), 2, true);
    cm_move = add_label_button("cm_move", QStringLiteral("+"), QStringLiteral("移动窗体"), 3, false);
    cm_tray = add_label_button("cm_tray", QStringLiteral("↓"), QStringLiteral("任务栏模式"), 4, false);
    cm_quit = add_label_button("cm_quit", QStringLiteral("Ｘ"), QStringLiteral("关闭播放器"), 5, false);
    cm_more = add_label_button("cm_more", QStringLiteral("M<"), QStringLiteral("收起播放列表"), 6, false);

    for (LabelButton* button : {cm_next, cm_prev, chk_reply, cm_quit, cm_more})
        button->setFont(small_serif_font());
    cm_move->setFont(song_font());

    connect(cm_play, &PlayButton::clicked, &m_player, &Player::play_pause);
    connect(cm_next, &LabelButton::released, &m_player, &Player::next);
    connect(cm_prev, &LabelButton::released, &m_player, &Player::previous);
    connect(chk_reply, &LabelButton::clicked, &m_player, &Player::toggle_repeat);
    connect(cm_quit, &LabelButton::released, &m_controller, &PlayerController::quit);
    connect(cm_more, &LabelButton::released, &m_controller, &PlayerController::toggle_playlist);
    connect(cm_move, &LabelButton::pressed, this, [this](QPoint at) {
        const QPoint twips = twips_point(at);
        m_controller.drag_begin(twips.x(), twips.y());
    });
    connect(cm_move, &LabelButton::moved, this, [this](QPoint at) {
        const QPoint twips = twips_point(at);
        m_controller.drag_move(twips.x(), twips.y());
    });
    connect(cm_move, &LabelButton::released, &m_controller, &PlayerController::drag_end);
    connect(cm_play, &PlayButton::hovered, &m_controller, &PlayerController::hover);
    for (LabelButton* button : {cm_next, cm_prev, chk_reply, cm_move, cm_tray, cm_quit, cm_more})
        connect(button, &LabelButton::hovered, &m_controller, &PlayerController::hover);

    connect(&m_player, &Player::playing_changed, this, &fm_player::show_playing);
    connect(&m_player, &Player::repeat_changed, this, &fm_player::show_repeat);
    connect(&m_controller, &PlayerController::playlist_shown_changed, this,
            &fm_player::show_playlist_shown);
    connect(&m_controller, &PlayerController::moved, this, &fm_player::move_to);
    connect(&m_controller, &PlayerController::enabled_changed, this, &QWidget::setEnabled);

    build_menu();
    show_playing(m_player.is_playing());
    show_repeat(m_player.is_repeating());
    setEnabled(m_controller.is_enabled());
    setFocusPolicy(Qt::StrongFocus);
}

LabelButton* fm_player::add_label_button(const char* name, const QString& caption,
                                         const QString& tooltip, int slot, bool shows_state)
{
    auto* button = new LabelButton(caption, tooltip,
                                   shows_state ? LabelButton::Look::ShowsState
                                               : LabelButton::Look::PressedWhileHeld,
                                   this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(pixels_from_twips(kPlayImageWidthTwips + slot * kLabelButtonPitchTwips), 0,
                        pixels_from_twips(kLabelButtonWidthTwips),
                        pixels_from_twips(kPlayerHeightTwips));
    return button;
}

LabelButton* fm_player::button(const QString& name) const
{
    return findChild<LabelButton*>(name, Qt::FindDirectChildrenOnly);
}

void fm_player::build_menu()
{
    mu = new QMenu(this);
    mu->setObjectName(QStringLiteral("mu"));
    auto add = [this](const char* name, const QString& caption, bool available) {
        QAction* action = mu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(available);
        return action;
    };
    // Items whose windows are not part of the player yet stay disabled.
    connect(add("mu_ref", QStringLiteral("重读列表"), true), &QAction::triggered, &m_controller,
            &PlayerController::load_pls);
    add("mu_creator", QStringLiteral("列表生成器"), false);
    connect(add("mu_editor", QStringLiteral("手动编辑器"), true), &QAction::triggered,
            &m_controller, &PlayerController::start_editor);
    connect(add("muChangeList", QStringLiteral("更换列表"), true), &QAction::triggered,
            &m_controller, &PlayerController::change_list);
    add("mu_copy", QStringLiteral("复制列表音乐"), false);
    mu->addSeparator()->setObjectName(QStringLiteral("fgf2"));
    add("mu_about", QStringLiteral("关于此程序"), false);
    add("mu_help", QStringLiteral("使用说明"), false);
    add("mu_tip", QStringLiteral("你知道吗？"), false);
    mu->addSeparator()->setObjectName(QStringLiteral("fgf3"));
    connect(add("mu_quit", QStringLiteral("退出"), true), &QAction::triggered, &m_controller,
            &PlayerController::quit);
}

void fm_player::show_playing(bool playing) { cm_play->set_pressed_look(playing); }

void fm_player::show_repeat(bool repeating) { chk_reply->set_pressed_look(repeating); }

void fm_player::show_playlist_shown(bool shown)
{
    cm_more->setText(shown ? QStringLiteral("M<") : QStringLiteral("M>"));
    cm_more->setToolTip(shown ? QStringLiteral("收起播放列表") : QStringLiteral("展开播放列表"));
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
    m_controller.key_typed(event->text());
}

void fm_player::closeEvent(QCloseEvent* event)
{
    // The system closing the window unloads it like a quit.
    event->ignore();
    m_controller.quit();
}

} // namespace sonette
