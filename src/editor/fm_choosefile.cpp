#include "editor/fm_choosefile.h"

#include "editor/editor.h"
#include "editor/entry_view.h"
#include "shared/name_list_model.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

#include <utility>

namespace sonette {

namespace {
constexpr int kClientWidth = 315;
constexpr int kClientHeight = 211;
const QString kRefreshTip = QStringLiteral("Press F5 to refresh");
} // namespace

fm_choosefile::fm_choosefile(Editor& editor, QString start_folder, QWidget* parent)
    : QDialog(parent, Qt::Tool),
      m_editor(editor),
      m_browser(std::move(start_folder), read_drives()),
      m_file_rows([this] { return int(m_browser.files().size()); },
                  [this](int row) { return m_browser.files()[size_t(row)]; },
                  [this](int row) { return m_browser.is_file_selected(row); })
{
    setObjectName(QStringLiteral("fm_choosefile"));
    setWindowTitle(tr("手动添加"));
    setAccessibleName(windowTitle());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kClientWidth, kClientHeight);
    m_files = new NameListModel(m_file_rows, this);
    build_controls();
    show_drive();
    show_folders();
    cm_ok->setEnabled(m_editor.can_add());
    connect(&m_editor, &Editor::enabled_changed, this,
            [this] { cm_ok->setEnabled(m_editor.can_add()); });
}

fm_choosefile::~fm_choosefile() = default;

void fm_choosefile::build_controls()
{
    dir = new QListWidget(this);
    dir->setObjectName(QStringLiteral("dir"));
    dir->setAccessibleName(tr("文件夹"));
    dir->setToolTip(kRefreshTip);
    dir->setGeometry(0, 0, 157, 160);
    dir->setUniformItemSizes(true);

    drive = new QComboBox(this);
    drive->setObjectName(QStringLiteral("drive"));
    drive->setAccessibleName(tr("驱动器"));
    drive->setToolTip(kRefreshTip);
    drive->setGeometry(0, 156, 157, 21);

    file = new EntryView(this);
    file->setObjectName(QStringLiteral("file"));
    file->setAccessibleName(tr("文件"));
    file->setToolTip(tr("按 F5 刷新"));
    file->setGeometry(156, 0, 157, 175);
    file->setModel(m_files);

    Label1 = new QLabel(tr("类型"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(4, 184, 25, 17);

    cb = new QComboBox(this);
    cb->setObjectName(QStringLiteral("cb"));
    cb->setAccessibleName(tr("类型"));
    cb->setEditable(true);
    // Enter adds the files; the typed filter never joins the choices.
    cb->setInsertPolicy(QComboBox::NoInsert);
    cb->addItems({kDefaultMediaPattern, kAllFilesPattern});
    cb->setEditText(kDefaultMediaPattern);
    cb->setGeometry(32, 184, 177, 21);
    Label1->setBuddy(cb);

    cm_ok = new QPushButton(tr("添加"), this);
    cm_ok->setObjectName(QStringLiteral("cm_ok"));
    cm_ok->setGeometry(252, 180, 57, 25);
    cm_ok->setDefault(true);

    lb_added = new QLabel(tr("已添加"), this);
    lb_added->setObjectName(QStringLiteral("lb_added"));
    lb_added->setGeometry(212, 188, 37, 13);
    lb_added->hide();

    connect(cm_ok, &QPushButton::clicked, this, &fm_choosefile::cm_ok_Click);
    connect(file, &QAbstractItemView::doubleClicked, this, &fm_choosefile::cm_ok_Click);
    connect(file, &EntryView::toggled, this, [this](int row) {
        m_browser.toggle_file(row);
        m_files->rows_changed(row, row);
        lb_added->hide();
    });
    connect(cb, &QComboBox::editTextChanged, this, [this](const QString& text) {
        change_files([&] { m_browser.set_filter(text); });
    });
    connect(cb, &QComboBox::activated, this, [this] {
        change_files([&] { m_browser.set_filter(cb->currentText()); });
    });
    connect(drive, &QComboBox::activated, this, [this](int index) {
        change_files([&] { m_browser.set_drive(index); });
        drive->setToolTip(drive->itemText(index));
        show_drive();
        show_folders();
    });
    connect(dir, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        dir->setToolTip(m_browser.folders()[size_t(dir->row(item))].path);
    });
    // A double click enters a folder; Enter stays the add window's 添加
    // (activation would also come from Enter, and from a single click in
    // some styles).
    connect(dir, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { enter_folder(dir->row(item)); });
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WindowShortcut);
    connect(f5, &QShortcut::activated, this, &fm_choosefile::refresh);
}

void fm_choosefile::cm_ok_Click()
{
    if (m_editor.can_add()) {
        const std::vector<QString> paths = m_browser.take_selected();
        m_editor.add_files(paths);
        if (!m_browser.files().empty())
            m_files->rows_changed(0, int(m_browser.files().size()) - 1);
    }
    lb_added->show();
}

void fm_choosefile::enter_folder(int row)
{
    if (row < 0 || row >= int(m_browser.folders().size()))
        return;
    const QString folder = m_browser.folders()[size_t(row)].path;
    change_files([&] { m_browser.set_folder(folder); });
    dir->setToolTip(m_browser.folder());
    show_drive();
    show_folders();
}

void fm_choosefile::refresh()
{
    change_files([&] { m_browser.refresh(read_drives()); });
    show_drive();
    show_folders();
}

void fm_choosefile::show_drive()
{
    const QSignalBlocker blocker(drive);
    drive->clear();
    for (const QString& path : m_browser.drives())
        drive->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), path);
    drive->setCurrentIndex(m_browser.drive());
}

void fm_choosefile::show_folders()
{
    dir->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (const FolderRow& row : m_browser.folders()) {
        auto* item = new QListWidgetItem(row.is_open ? open : closed,
                                         QString(row.depth * 2, QLatin1Char(' ')) + row.name, dir);
        if (row.path == m_browser.folder())
            dir->setCurrentItem(item);
    }
}

void fm_choosefile::change_files(const std::function<void()>& change)
{
    m_files->begin_reset();
    change();
    m_files->end_reset();
}

void fm_choosefile::reject()
{
    // Esc runs the close steps, as the close box does.
    close();
}

void fm_choosefile::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_editor.close_add();
}

} // namespace sonette
