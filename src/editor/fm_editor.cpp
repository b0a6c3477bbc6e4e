#include "editor/fm_editor.h"

#include "controls/MyLabel.h"
#include "editor/editor.h"
#include "editor/entry_view.h"
#include "editor/row_source.h"
#include "shared/name_list_model.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace sonette {

namespace {

constexpr int kClientWidth = 467;
constexpr int kClientHeight = 300;

QRect available_area(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QWidget* tab_page(QWidget* list)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(list);
    return page;
}

EntryView* entry_view(const char* name, const QString& accessible_name)
{
    auto* view = new EntryView;
    view->setObjectName(QString::fromLatin1(name));
    view->setAccessibleName(accessible_name);
    return view;
}

void style_label(MyLabel& label, const QString& caption, const QString& color, qint16 size,
                 bool italic)
{
    label.set_caption(caption);
    label.set_forecolor(color);
    label.set_fontname(QStringLiteral("Times New Roman"));
    label.set_fontsize(size);
    label.set_fontitalic(italic);
    label.set_shadow_right(30);
    label.set_shadow_down(30);
    label.setAccessibleName(caption);
}

} // namespace

fm_editor::fm_editor(Editor& editor, QWidget* parent) : QDialog(parent), m_editor(editor)
{
    setObjectName(QStringLiteral("fm_editor"));
    setWindowTitle(tr("Sonette列表编辑器"));
    setAccessibleName(windowTitle());
    setFixedSize(kClientWidth, kClientHeight);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    const EditorList& list = editor.list();
    const auto count = [&list] { return list.count(); };
    const auto is_selected = [&list](int row) { return list.is_selected(row); };
    m_name_rows = std::make_unique<RowSource>(
        count, [&list](int row) { return list.name(row).toString(); }, is_selected);
    m_path_rows = std::make_unique<RowSource>(
        count, [&list](int row) { return list.path(row); }, is_selected);
    const OperationLog& log = editor.log();
    m_log_rows = std::make_unique<RowSource>([&log] { return log.count(); },
                                             [&log](int row) { return log.line(row); });
    m_names = new NameListModel(*m_name_rows, this);
    m_paths = new NameListModel(*m_path_rows, this);
    m_log = new NameListModel(*m_log_rows, this);

    build_controls();
    connect_editor();
    setEnabled(editor.is_enabled());
    // The user starts on the entries.
    ls_name->setFocus();
}

fm_editor::~fm_editor() = default;

QPushButton* fm_editor::picture_button(const char* name, const QString& text, int icon,
                                       const QRect& place)
{
    auto* button = new QPushButton(style()->standardIcon(QStyle::StandardPixmap(icon)), text, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    // A click leaves the keyboard in the entries, so the user can go on
    // selecting there; Tab still reaches the button.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

void fm_editor::build_controls()
{
    // A border around the command row, no text: a frame to assistive tools.
    Label1 = new QFrame(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFrameShape(QFrame::Box);
    Label1->setGeometry(4, 236, 377, 61);

    Frame1 = new QGroupBox(tr("当前已存在的列表"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(4, 4, 197, 229);
    sstab = new QTabWidget(Frame1);
    sstab->setObjectName(QStringLiteral("sstab"));
    sstab->setGeometry(4, 16, 189, 209);
    ls_name = entry_view("ls_name", tr("文件名"));
    ls_now = entry_view("ls_now", tr("完整路径"));
    ls_name->setModel(m_names);
    ls_now->setModel(m_paths);
    sstab->addTab(tab_page(ls_name), tr("文件名"));
    sstab->addTab(tab_page(ls_now), tr("完整路径"));
    cmChangeList = new QPushButton(tr("更换列表"), Frame1);
    cmChangeList->setObjectName(QStringLiteral("cmChangeList"));
    cmChangeList->setGeometry(136, 12, 57, 21);
    cmChangeList->setAutoDefault(false);

    sstab2 = new QTabWidget(this);
    sstab2->setObjectName(QStringLiteral("sstab2"));
    sstab2->setGeometry(204, 4, 261, 229);
    // Single selection, as a plain list: selecting a line does nothing else.
    ls_des = new QListView;
    ls_des->setObjectName(QStringLiteral("ls_des"));
    ls_des->setAccessibleName(tr("已做操作"));
    ls_des->setSelectionMode(QAbstractItemView::SingleSelection);
    ls_des->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ls_des->setUniformItemSizes(true);
    ls_des->setModel(m_log);
    sstab2->addTab(tab_page(ls_des), tr("已做操作"));

    cm_opp = picture_button("cm_opp", tr("反向选择"), QStyle::SP_BrowserReload, {68, 244, 77, 29});
    cm_move = picture_button("cm_move", tr("移动选定"), QStyle::SP_ArrowDown, {144, 244, 77, 29});
    cm_add = picture_button("cm_add", tr("手动添加"), QStyle::SP_FileDialogNewFolder, {220, 244, 77, 29});
    cm_del = picture_button("cm_del", tr("删除选定"), QStyle::SP_TrashIcon, {296, 244, 77, 29});
    cm_ok = picture_button("cm_ok", tr("开始处理"), QStyle::SP_DialogApplyButton, {384, 240, 77, 29});
    cm_ok->setDefault(true);
    cm_cancel = picture_button("cm_cancel", tr("退出程序"), QStyle::SP_DialogCancelButton, {384, 268, 77, 29});

    cm_about = new QPushButton(tr("关于..."), this);
    cm_about->setObjectName(QStringLiteral("cm_about"));
    cm_about->setGeometry(8, 273, 57, 20);
    cm_about->setAutoDefault(false);
    img_about = new QLabel(this);
    img_about->setObjectName(QStringLiteral("img_about"));
    img_about->setAccessibleName(tr("关于"));
    img_about->setAlignment(Qt::AlignCenter);
    img_about->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(24, 24));
    img_about->setGeometry(8, 240, 57, 34);
    img_about->installEventFilter(this);

    MyLabel2 = new MyLabel(this);
    MyLabel2->setObjectName(QStringLiteral("MyLabel2"));
    MyLabel2->setGeometry(304, 4, 159, 17);
    style_label(*MyLabel2, QStringLiteral("Thanks to everyone who tried it"), QStringLiteral("0000FF"), 9, false);
    MyLabel1 = new MyLabel(this);
    MyLabel1->setObjectName(QStringLiteral("MyLabel1"));
    MyLabel1->setGeometry(216, 276, 163, 18);
    style_label(*MyLabel1, QStringLiteral("Powered by Qel_vor CorvidEngine"), QStringLiteral("848284"), 8, true);

    connect(cm_ok, &QPushButton::clicked, &m_editor, &Editor::save);
    connect(cm_cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(cm_del, &QPushButton::clicked, &m_editor, &Editor::delete_selected);
    connect(cm_opp, &QPushButton::clicked, &m_editor, &Editor::invert_selection);
    connect(cm_add, &QPushButton::clicked, &m_editor, &Editor::open_add);
    connect(cm_move, &QPushButton::clicked, &m_editor, &Editor::open_move);
    connect(cmChangeList, &QPushButton::clicked, &m_editor, &Editor::change_list);
    connect(cm_about, &QPushButton::clicked, &m_editor, &Editor::show_about);

    for (EntryView* view : {ls_name, ls_now}) {
        connect(view, &EntryView::toggled, &m_editor, &Editor::toggle);
        connect(view, &EntryView::focus_moved, &m_editor, &Editor::set_focus);
    }
    // Scroll coupling: both views show the same first entry. The view on
    // the hidden tab may have no scroll range yet, so the first entry is
    // kept here and taken by each view whenever its range is known.
    for (auto [view, other] : {std::pair{ls_name, ls_now}, std::pair{ls_now, ls_name}}) {
        QScrollBar* bar = view->verticalScrollBar();
        QScrollBar* other_bar = other->verticalScrollBar();
        connect(bar, &QScrollBar::valueChanged, this, [this, view, other_bar](int first_row) {
            if (!view->isVisible())
                return;
            m_first_row = first_row;
            other_bar->setValue(first_row);
        });
        connect(bar, &QScrollBar::rangeChanged, this, [this, bar] { bar->setValue(m_first_row); });
    }
}

void fm_editor::connect_editor()
{
    Editor& e = m_editor;
    connect(&e, &Editor::enabled_changed, this, [this](bool enabled) {
        setEnabled(enabled);
        // Disabling took the focus away; the user goes on in the entries.
        if (enabled && !focusWidget())
            ls_name->setFocus();
    });
    for (NameListModel* model : {m_names, m_paths}) {
        connect(&e, &Editor::entries_about_to_reset, model, &NameListModel::begin_reset);
        connect(&e, &Editor::entries_reset, model, &NameListModel::end_reset);
        connect(&e, &Editor::entries_about_to_append, model, &NameListModel::begin_insert_rows);
        connect(&e, &Editor::entries_appended, model, &NameListModel::end_insert_rows);
        connect(&e, &Editor::selection_changed, model, &NameListModel::rows_changed);
    }
    connect(&e, &Editor::log_about_to_append, m_log, &NameListModel::begin_insert_rows);
    connect(&e, &Editor::log_appended, m_log, [this] {
        m_log->end_insert_rows();
        ls_des->scrollToBottom();
    });
    connect(&e, &Editor::focus_changed, this, &fm_editor::show_focus);
    connect(&e, &Editor::selection_changed, this, &fm_editor::show_tooltips);
}

void fm_editor::show_focus(int row)
{
    ls_name->show_focus(row);
    ls_now->show_focus(row);
    show_tooltips();
}

void fm_editor::show_tooltips()
{
    const int row = m_editor.focus();
    const bool valid = row >= 0 && row < m_editor.list().count();
    ls_now->setToolTip(valid ? m_editor.list().path(row) : QString());
    ls_name->setToolTip(valid ? m_editor.list().name(row).toString() : QString());
}

void fm_editor::place_centred()
{
    const QRect area = available_area(*this);
    move(area.x() + (area.width() - frameGeometry().width()) / 2,
         area.y() + (area.height() - frameGeometry().height()) / 2);
}

void fm_editor::place_beside(QWidget& add_window)
{
    const QRect area = available_area(*this);
    const QSize add_size = add_window.frameGeometry().size();
    add_window.move(area.x() + (area.width() - add_size.width()) / 2 + add_size.width() / 2,
                    area.y() + (area.height() - add_size.height()) / 2);
    move(x() - frameGeometry().width() / 2, y());
}

void fm_editor::centre_horizontally()
{
    const QRect area = available_area(*this);
    move(area.x() + (area.width() - frameGeometry().width()) / 2, y());
}

bool fm_editor::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the image is a click on cm_about.
    if (watched == img_about && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        m_editor.show_about();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void fm_editor::closeEvent(QCloseEvent* event)
{
    if (!m_editor.request_close()) {
        event->ignore();
        return;
    }
    event->accept();
    emit close_accepted();
}

void fm_editor::reject()
{
    // Esc is cm_cancel: the close question decides.
    close();
}

} // namespace sonette
