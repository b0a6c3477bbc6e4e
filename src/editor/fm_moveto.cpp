#include "editor/fm_moveto.h"

#include "editor/editor.h"
#include "shared/name_list_model.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QListView>
#include <QPushButton>

namespace sonette {

namespace {
constexpr int kClientWidth = 190;
constexpr int kClientHeight = 206;
} // namespace

fm_moveto::fm_moveto(Editor& editor, QWidget* parent)
    : QDialog(parent, Qt::Tool),
      m_editor(editor),
      // The targets are read once, when the window opens; the editor is
      // disabled meanwhile, so they cannot change under it.
      m_target_names(editor.move_targets()),
      m_target_rows([this] { return int(m_target_names.size()); },
                    [this](int row) { return m_target_names[size_t(row)]; })
{
    setObjectName(QStringLiteral("fm_moveto"));
    setWindowTitle(QCoreApplication::translate("sonette::fm_moveto", "移动至...之后"));
    setAccessibleName(windowTitle());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kClientWidth, kClientHeight);

    m_targets = new NameListModel(m_target_rows, this);
    ls = new QListView(this);
    ls->setObjectName(QStringLiteral("ls"));
    ls->setAccessibleName(QCoreApplication::translate("sonette::fm_moveto", "移动至"));
    ls->setSelectionMode(QAbstractItemView::SingleSelection);
    ls->setUniformItemSizes(true);
    ls->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ls->setModel(m_targets);
    ls->setGeometry(0, 0, 189, 173);

    cm_ok = new QPushButton(QCoreApplication::translate("sonette::fm_moveto", "确认"), this);
    cm_ok->setObjectName(QStringLiteral("cm_ok"));
    cm_ok->setGeometry(76, 184, 57, 21);
    cm_ok->setDefault(true);
    Command2 = new QPushButton(QCoreApplication::translate("sonette::fm_moveto", "放弃"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(132, 184, 57, 21);
    Command2->setAutoDefault(false);

    connect(cm_ok, &QPushButton::clicked, this, &fm_moveto::cm_ok_Click);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

fm_moveto::~fm_moveto() = default;

void fm_moveto::cm_ok_Click()
{
    const QModelIndexList chosen = ls->selectionModel()->selectedIndexes();
    m_editor.confirm_move(chosen.isEmpty() ? -1 : chosen.first().row());
}

void fm_moveto::reject()
{
    close();
}

void fm_moveto::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Nothing when the move was confirmed: that already closed it.
    m_editor.cancel_move();
}

} // namespace sonette
