#include "player/fm_destination.h"

#include "shared/widgets.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTreeView>

#include <utility>

namespace sonette {

namespace {
QRect twips_rect(int left, int top, int width, int height)
{
    return {pixels_from_twips(left), pixels_from_twips(top), pixels_from_twips(width),
            pixels_from_twips(height)};
}
} // namespace

fm_destination::fm_destination(DestinationChooser::FileSystem file_system,
                               QString working_directory,
                               std::function<void(const QString&)> deliver,
                               std::function<void()> closed, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint),
      m_chooser(std::move(file_system), std::move(working_directory)),
      m_deliver(std::move(deliver)),
      m_closed(std::move(closed))
{
    setObjectName(QStringLiteral("fm_destination"));
    setWindowTitle(tr("选择目录"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(pixels_from_twips(2895), pixels_from_twips(3315));

    dir = new QTreeView(this);
    dir->setObjectName(QStringLiteral("dir"));
    dir->setAccessibleName(tr("目录"));
    dir->setGeometry(twips_rect(0, 0, 2175, 2610));
    dir->setHeaderHidden(true);
    dir->setUniformRowHeights(true);

    drive = new QComboBox(this);
    drive->setObjectName(QStringLiteral("drive"));
    drive->setAccessibleName(tr("驱动器"));
    drive->setGeometry(twips_rect(0, 2640, 2175, 300));

    lb_destination = new QLabel(this);
    lb_destination->setObjectName(QStringLiteral("lb_destination"));
    lb_destination->setAccessibleName(tr("选定的目录"));
    lb_destination->setGeometry(twips_rect(0, 3000, 2895, 255));

    cm_ok = new QPushButton(QStringLiteral("OK"), this);
    cm_ok->setObjectName(QStringLiteral("cm_ok"));
    cm_ok->setAccessibleName(QStringLiteral("OK"));
    cm_ok->setGeometry(twips_rect(2220, 60, 615, 315));

    // Window shortcuts see the keys before the focused control does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, &fm_destination::refresh);

    build_tree_model();
    show_drives();
    move_tree_to(m_chooser.tree_root(), m_chooser.start_directory());

    // A click anywhere in the tree chooses the directory it is in, also
    // below the last row, where the view reports no click of its own.
    dir->viewport()->installEventFilter(this);
    dir->setFocus();
    connect(drive, &QComboBox::activated, this, &fm_destination::drive_Change);
    connect(cm_ok, &QPushButton::clicked, this, &fm_destination::cm_ok_Click);
}

fm_destination::~fm_destination() = default;

void fm_destination::build_tree_model()
{
    // QFileSystemModel reads directories on a thread of its own, so a slow
    // disk never holds up the window. Dot directories are hidden.
    auto* model = new QFileSystemModel(this);
    model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model->setReadOnly(true);
    QFileSystemModel* old = std::exchange(m_model, model);
    dir->setModel(m_model);
    for (int column = 1; column < m_model->columnCount(); ++column)
        dir->hideColumn(column);
    delete old;
    connect(dir->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { tree_directory_changed(); });
}

void fm_destination::show_drives()
{
    const QSignalBlocker blocker(drive);
    drive->clear();
    drive->addItems(m_chooser.drives());
    drive->setCurrentIndex(m_chooser.current_drive());
}

void fm_destination::move_tree_to(const QString& root, const QString& current)
{
    // Moving the tree itself chooses nothing: the choice starts empty.
    const QSignalBlocker blocker(dir->selectionModel());
    const QString open_at = QDir::cleanPath(current);
    m_model->setRootPath(root);
    dir->setRootIndex(m_model->index(root));
    const QModelIndex at = m_model->index(open_at);
    if (!at.isValid())
        return;
    dir->setCurrentIndex(at);
    dir->expand(at);
    dir->scrollTo(at);
}

void fm_destination::tree_directory_changed()
{
    const QModelIndex current = dir->currentIndex();
    const QString path = current.isValid() ? m_model->filePath(current) : m_chooser.tree_root();
    m_chooser.set_tree_directory(path);
    lb_destination->setText(m_chooser.chosen());
}

void fm_destination::drive_Change(int index)
{
    if (!m_chooser.select_drive(index)) {
        // An unreadable drive: nothing is said and the tree stays.
        show_drives();
        return;
    }
    move_tree_to(m_chooser.tree_root(), m_chooser.tree_root());
    lb_destination->setText(m_chooser.chosen());
}

void fm_destination::refresh()
{
    const QString current =
        m_chooser.chosen().isEmpty() ? m_chooser.start_directory() : m_chooser.chosen();
    m_chooser.refresh();
    show_drives();
    build_tree_model();
    move_tree_to(m_chooser.tree_root(), current);
}

void fm_destination::cm_ok_Click()
{
    const std::optional<QString> chosen = m_chooser.confirm();
    if (!chosen)
        return;
    if (m_deliver)
        m_deliver(*chosen);
    close();
}

bool fm_destination::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dir->viewport() && event->type() == QEvent::MouseButtonRelease)
        tree_directory_changed();
    return QWidget::eventFilter(watched, event);
}

void fm_destination::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (std::exchange(m_closing, true))
        return;
    if (m_closed)
        m_closed();
}

} // namespace sonette
