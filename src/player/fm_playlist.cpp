#include "player/fm_playlist.h"

#include "player/player_logic.h"
#include "player/name_list_view.h"
#include "player/player_menu.h"
#include "shared/widgets.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>

namespace sonette {

namespace {

QFont list_font()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(7.5);
    return font;
}

} // namespace

fm_playlist::fm_playlist(PlayerLogic& logic, MenuCommands menu_commands, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_logic(logic),
      m_items(logic.model, NameList::Playlist)
{
    setObjectName(QStringLiteral("fm_playlist"));
    // Its own title, so that the strip stays the one window called "Sonette".
    setWindowTitle(tr("Sonette 播放列表"));
    setAccessibleName(tr("播放列表"));
    setAttribute(Qt::WA_AlwaysShowToolTips);

    ls_name = new NameListView(this);
    ls_name->setObjectName(QStringLiteral("ls_name"));
    ls_name->setAccessibleName(tr("播放列表"));
    ls_name->setModel(&m_items.items());
    ls_name->setFont(list_font());
    ls_name->viewport()->setMouseTracking(true);
    ls_name->installEventFilter(this);
    ls_name->viewport()->installEventFilter(this);
    ls_name->setToolTip(logic.player.tip());

    add_list_commands(menu_commands);
    mu = build_player_menu(this, MenuKind::WithList, menu_commands);

    // Only a scroll the user makes opens the list; the program's own
    // scrolling (go to, the housekeeping tick) moves the bar without this.
    connect(ls_name->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
        m_logic.playlist.scrolled_by_user();
        activateWindow();
    });
    WindowBehaviour& behaviour = m_logic.behaviour;
    connect(&behaviour, &WindowBehaviour::playlist_height_changed, this, &fm_playlist::show_height);
    connect(&behaviour, &WindowBehaviour::playlist_scrolled_to, ls_name,
            &NameListView::show_at_top);
    connect(&behaviour, &WindowBehaviour::docked, this, &fm_playlist::dock_at);
    connect(&m_logic.player, &Player::tip_changed, ls_name, &QWidget::setToolTip);
    // As in a list box, the selected entry is scrolled into view, so the
    // one-row list shows the entry that now plays.
    connect(&m_logic.model, &PlaylistModel::selection_changed, this,
            [this](NameList list, int, int position) {
                if (list == NameList::Playlist)
                    ls_name->show_selected(position);
            });
    connect(&m_logic.session, &ListSession::enabled_changed, this, &QWidget::setEnabled);

    ls_name->mark_selected(m_logic.model.selection(NameList::Playlist));
    show_height(behaviour.playlist_height_twips());
    dock_at(behaviour.playlist_left_twips(), behaviour.top_twips());
    setEnabled(m_logic.session.is_enabled());
}

void fm_playlist::add_list_commands(MenuCommands& commands)
{
    PlaylistController& playlist = m_logic.playlist;
    commands.go_to = [&playlist] { playlist.go_to(); };
    commands.temporary_delete = [&playlist] { playlist.temporary_delete(); };
    commands.move_up = [&playlist] { playlist.move_up(); };
    commands.move_down = [&playlist] { playlist.move_down(); };
    commands.move_to_top = [&playlist] { playlist.move_to_top(); };
    commands.move_to_bottom = [&playlist] { playlist.move_to_bottom(); };
}

bool fm_playlist::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // The window sees every key first, and Qt's own keys (type-ahead,
        // arrows, Ctrl+A) never move the list.
        m_logic.controller.key_typed(static_cast<QKeyEvent*>(event)->text());
        return true;
    case QEvent::MouseMove:
        m_logic.behaviour.hover();
        return false;
    case QEvent::MouseButtonPress:
        if (watched == ls_name->viewport()) {
            press(static_cast<QMouseEvent*>(event));
            return true;
        }
        return false;
    case QEvent::MouseButtonDblClick:
        if (watched == ls_name->viewport()) {
            press(static_cast<QMouseEvent*>(event));
            m_logic.playlist.double_click();
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (watched == ls_name->viewport()) {
            release(static_cast<QMouseEvent*>(event));
            return true;
        }
        return false;
    default: return false;
    }
}

void fm_playlist::press(QMouseEvent* event)
{
    // A left press picks the row, as a list box does; the other buttons
    // pick nothing until they are released.
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = ls_name->indexAt(event->position().toPoint());
    if (index.isValid())
        m_logic.model.set_selection(NameList::Playlist, index.row());
}

void fm_playlist::release(QMouseEvent* event)
{
    const double y_twips = twips_from_pixels(1) * event->position().y();
    const PlaylistController::Release outcome = m_logic.playlist.release(
        list_button(event->button()), y_twips, ls_name->first_visible_row());
    if (outcome == PlaylistController::Release::ShowMenu)
        show_menu(event->globalPosition().toPoint());
}

void fm_playlist::show_menu(const QPoint& global_position)
{
    const PopupState state = m_logic.playlist.popup_state();
    show_popup_state(*mu, state);
    mu->exec(global_position);
}

void fm_playlist::show_height(int height_twips)
{
    const QSize size(pixels_from_twips(kPlaylistWidthTwips), pixels_from_twips(height_twips));
    setFixedSize(size);
    ls_name->setGeometry(QRect(QPoint(0, 0), size));
}

void fm_playlist::dock_at(int left_twips, int top_twips)
{
    move(pixels_from_twips(left_twips), pixels_from_twips(top_twips));
}

void fm_playlist::closeEvent(QCloseEvent* event)
{
    // The system closing the window hides the list, as cm_more does.
    event->ignore();
    if (m_logic.behaviour.is_playlist_shown())
        m_logic.behaviour.toggle_playlist();
}

} // namespace sonette
