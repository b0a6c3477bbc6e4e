#include "player/fm_mu.h"

#include "controls/MyComBut.h"
#include "controls/MyLine.h"
#include "controls/twips.h"
#include "player/compact_control.h"
#include "player/name_list_view.h"
#include "player/player_logic.h"
#include "player/player_menu.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace sonette {

namespace {

// The button column, in twips.
constexpr int kColumnWidthTwips = 1155;
constexpr int kButtonHeightTwips = 255;
constexpr int kRuleHeightTwips = 30;
constexpr int kRepeatBoxHeightTwips = 315;
constexpr RectTwips kListPlace{1200, 0, kCompactListWidthTwips, kCompactListHeightTwips};
constexpr RectTwips kLabelPlace{1200, 2100, 1815, 195};

QFont song_font()
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(9);
    return font;
}

QRect column_place(int top_twips, int height_twips)
{
    return pixel_rect(RectTwips{0, static_cast<double>(top_twips), kColumnWidthTwips,
                                static_cast<double>(height_twips)});
}

} // namespace

fm_mu::fm_mu(PlayerLogic& logic, MenuCommands menu_commands, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_logic(logic),
      m_compact(logic.compact),
      m_items(logic.model, NameList::Compact)
{
    setObjectName(QStringLiteral("fm_mu"));
    setWindowTitle(tr("Sonette 控制面板"));
    setAccessibleName(tr("控制面板"));
    // The tray shows it under the pointer; the user's work elsewhere keeps
    // the focus until the user clicks into it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_AlwaysShowToolTips);

    mu_show = add_button("mu_show", tr("显示主窗体"), tr("窗体模式"), 0);
    add_rule("MyLine1", 300);
    mu_play = add_button("mu_play", tr("播放/暂停"), {}, 360);
    mu_next = add_button("mu_next", tr("下一首"), {}, 660);
    mu_prev = add_button("mu_prev", tr("上一首"), {}, 960);
    mu_list = add_button("mu_list", tr("播放列表"), tr("展开/收起播放列表"),
                         1260);
    add_rule("MyLine2", 1560);

    mu_reply = new QPushButton(tr("单曲重复"), this);
    mu_reply->setObjectName(QStringLiteral("mu_reply"));
    mu_reply->setToolTip(tr("陷入时重复"));
    mu_reply->setAccessibleName(tr("单曲重复"));
    mu_reply->setCheckable(true);
    // Tab reaches it; a click leaves the focus where it was.
    mu_reply->setFocusPolicy(Qt::TabFocus);
    mu_reply->setFont(song_font());
    mu_reply->setGeometry(column_place(1620, kRepeatBoxHeightTwips));

    add_rule("MyLine3", 1980);
    mu_end = add_button("mu_end", tr("退出"), tr("关闭播放器"), 2040);

    ls = new NameListView(this);
    ls->setObjectName(QStringLiteral("ls"));
    ls->setAccessibleName(tr("曲目列表"));
    ls->setModel(&m_items.items());
    ls->setFont(song_font());
    ls->set_row_height(pixels_from_twips(kCompactListHeightTwips / kCompactListRows));
    ls->setGeometry(pixel_rect(kListPlace));
    ls->setToolTip(logic.player.tip());
    ls->installEventFilter(this);
    ls->viewport()->installEventFilter(this);

    Label1 = new QLabel(tr("曲目列表"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(song_font());
    Label1->setGeometry(pixel_rect(kLabelPlace));

    add_own_commands(menu_commands);
    mu = build_player_menu(this, MenuKind::WithList, menu_commands);

    Player& player = m_logic.player;
    connect(mu_show, &MyComBut::Click, &m_compact, &CompactControl::show_main);
    connect(mu_play, &MyComBut::Click, &player, &Player::play_pause);
    connect(mu_next, &MyComBut::Click, &player, &Player::next);
    connect(mu_prev, &MyComBut::Click, &player, &Player::previous);
    connect(mu_list, &MyComBut::Click, &m_compact, &CompactControl::toggle_list);
    connect(mu_end, &MyComBut::Click, &m_logic.controller, &PlayerController::quit);
    // Only the user's click toggles the repeat state; the player's own
    // toggles come back through repeat_changed and only move the box.
    connect(mu_reply, &QPushButton::clicked, &player, &Player::toggle_repeat);
    connect(&player, &Player::repeat_changed, mu_reply, &QPushButton::setChecked);
    connect(&player, &Player::tip_changed, ls, &QWidget::setToolTip);

    connect(&m_compact, &CompactControl::geometry_changed, this, &fm_mu::show_geometry);
    connect(&m_compact, &CompactControl::list_scrolled_to, ls, &NameListView::show_at_top);
    connect(&m_compact, &CompactControl::buttons_rested, this, &fm_mu::rest_buttons);
    connect(&m_logic.model, &PlaylistModel::selection_changed, this,
            [this](NameList list, int, int position) {
                if (list == NameList::Compact)
                    ls->show_selected(position);
            });
    connect(&m_logic.session, &ListSession::enabled_changed, this, &QWidget::setEnabled);

    mu_reply->setChecked(player.is_repeating());
    ls->mark_selected(m_logic.model.selection(NameList::Compact));
    show_geometry(m_compact.left_twips(), m_compact.top_twips(), m_compact.width_twips());
    setEnabled(m_logic.session.is_enabled());
}

MyComBut* fm_mu::add_button(const char* name, const QString& caption, const QString& tooltip,
                            int top_twips)
{
    auto* button = new MyComBut(this);
    button->setObjectName(QString::fromLatin1(name));
    button->set_fontname(song_font().family());
    button->set_fontsize(9);
    button->set_caption(caption);
    button->setGeometry(column_place(top_twips, kButtonHeightTwips));
    button->setAccessibleName(caption);
    button->push_button()->setAccessibleName(caption);
    button->focus_sink()->setAccessibleName(caption);
    if (!tooltip.isEmpty())
        button->setToolTip(tooltip);
    return button;
}

void fm_mu::add_rule(const char* name, int top_twips)
{
    auto* rule = new MyLine(this);
    rule->setObjectName(QString::fromLatin1(name));
    rule->setAccessibleName(tr("分隔线"));
    rule->setGeometry(column_place(top_twips, kRuleHeightTwips));
}

void fm_mu::add_own_commands(MenuCommands& commands)
{
    MenuListCommands& list = m_compact.menu_commands();
    commands.go_to = [&list] { list.go_to(); };
    commands.temporary_delete = [&list] { list.temporary_delete(); };
    commands.move_up = [&list] { list.move_up(); };
    commands.move_down = [&list] { list.move_down(); };
    commands.move_to_top = [&list] { list.move_to_top(); };
    commands.move_to_bottom = [&list] { list.move_to_bottom(); };
    CompactControl& compact = m_compact;
    commands.creator = [&compact] { compact.show_generator(); };
    PlayerController& controller = m_logic.controller;
    commands.quit = [&controller] { controller.quit(); };
}

MyComBut* fm_mu::button(const QString& name) const
{
    return findChild<MyComBut*>(name, Qt::FindDirectChildrenOnly);
}

bool fm_mu::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // The list has no keys: no type-ahead, no arrows moving a highlight.
        return watched == ls;
    case QEvent::MouseButtonPress:
        if (watched != ls->viewport())
            return false;
        press(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonDblClick:
        if (watched != ls->viewport())
            return false;
        press(static_cast<QMouseEvent*>(event));
        m_compact.show_generator();
        return true;
    case QEvent::MouseButtonRelease:
        if (watched != ls->viewport())
            return false;
        release(static_cast<QMouseEvent*>(event));
        return true;
    default: return false;
    }
}

void fm_mu::press(QMouseEvent* event)
{
    // A left press picks the row, as a list box does; the other buttons
    // pick theirs when released.
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = ls->indexAt(event->position().toPoint());
    if (index.isValid())
        m_logic.model.set_selection(NameList::Compact, index.row());
}

void fm_mu::release(QMouseEvent* event)
{
    const double y_twips = kControlTwipsPerPixel * event->position().y();
    const CompactControl::Release outcome =
        m_compact.release(list_button(event->button()), y_twips, ls->first_visible_row());
    if (outcome == CompactControl::Release::ShowMenu)
        show_menu(event->globalPosition().toPoint());
}

void fm_mu::show_menu(const QPoint& global_position)
{
    const PopupState state = m_compact.menu_commands().popup_state();
    show_popup_state(*mu, state);
    // The menu's own event loop runs the ticks meanwhile; the window must
    // not fade out under it.
    m_compact.set_menu_open(true);
    mu->exec(global_position);
    m_compact.set_menu_open(false);
}

void fm_mu::show_geometry(int left_twips, int top_twips, int width_twips)
{
    setFixedSize(pixels_from_twips(width_twips), pixels_from_twips(kCompactHeightTwips));
    move(pixels_from_twips(left_twips), pixels_from_twips(top_twips));
    ls->setVisible(!m_compact.is_narrow());
}

void fm_mu::rest_buttons()
{
    for (MyComBut* combut : findChildren<MyComBut*>(Qt::FindDirectChildrenOnly))
        combut->cmHide();
}

void fm_mu::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    m_compact.set_pointer_inside(true);
}

void fm_mu::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_compact.set_pointer_inside(false);
}

void fm_mu::closeEvent(QCloseEvent* event)
{
    // The system closing the window hides it, as its tick does; it stays
    // loaded for the next showing from the tray.
    event->ignore();
    m_compact.fade_hide();
}

} // namespace sonette
