#include "shared/fmChoise.h"

#include "shared/list_chooser.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace sonette {

fmChoise::fmChoise(ListChooser& chooser, std::function<void()> closed, QWidget* parent)
    : QWidget(parent, Qt::Window), m_chooser(chooser), m_closed(std::move(closed))
{
    setObjectName(QStringLiteral("fmChoise"));
    setWindowTitle(tr("选择列表"));
    setAttribute(Qt::WA_DeleteOnClose);

    Label1 = new QLabel(tr("- Corvid - Player 发现存在多个列表文件，并已经列在下表中，"
                                       "请选择一个用于播放和修改列表的使用。"));
    Label1->setWordWrap(true);

    Frame1 = new QGroupBox(tr("可用的列表"));
    ls = new QListWidget;
    ls->setObjectName(QStringLiteral("ls"));
    ls->setAccessibleName(tr("可用的列表"));
    ls->setSelectionMode(QAbstractItemView::SingleSelection);
    ls->setUniformItemSizes(true);
    auto* frame_layout = new QVBoxLayout(Frame1);
    frame_layout->addWidget(ls);

    cmChoise = new QPushButton(tr("选定"));
    cmChoise->setObjectName(QStringLiteral("cmChoise"));

    fmChangeName = new QGroupBox(tr("列表更名"));
    txtNewName = new QLineEdit;
    txtNewName->setObjectName(QStringLiteral("txtNewName"));
    cmChangeName = new QPushButton(QStringLiteral("√"));
    cmChangeName->setObjectName(QStringLiteral("cmChangeName"));
    auto* rename_layout = new QHBoxLayout(fmChangeName);
    rename_layout->addWidget(txtNewName, 1);
    rename_layout->addWidget(cmChangeName);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Frame1, 1);
    layout->addWidget(cmChoise);
    layout->addWidget(fmChangeName);
    resize(360, 320);

    connect(ls, &QListWidget::itemClicked, this, [this] { ls_Click(); });
    connect(ls, &QListWidget::itemDoubleClicked, this, [this] { choose(); });
    connect(cmChoise, &QPushButton::clicked, this, [this] { choose(); });
    connect(txtNewName, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_chooser.set_new_name(text); });
    connect(cmChangeName, &QPushButton::clicked, this, [this] { cmChangeName_Click(); });

    show_state();
}

void fmChoise::show_state()
{
    const QSignalBlocker blocker(ls);
    ls->clear();
    ls->addItems(m_chooser.catalogue());
    if (m_chooser.selection() >= 0)
        ls->setCurrentRow(m_chooser.selection());
    fmChangeName->setEnabled(m_chooser.rename_enabled());
    if (txtNewName->text() != m_chooser.new_name())
        txtNewName->setText(m_chooser.new_name());
}

void fmChoise::ls_Click()
{
    m_chooser.click(selected_row());
    fmChangeName->setEnabled(m_chooser.rename_enabled());
    txtNewName->setText(m_chooser.new_name());
    txtNewName->selectAll();
    txtNewName->setFocus();
}

// Qt makes a row current as soon as the list takes the focus, selected or
// not; only a selected row is the user's choice.
int fmChoise::selected_row() const
{
    const QList<QListWidgetItem*> selected = ls->selectedItems();
    return selected.isEmpty() ? -1 : ls->row(selected.first());
}

void fmChoise::choose()
{
    m_chooser.select(selected_row());
    m_chooser.choose();
    if (m_chooser.is_accepted())
        close();
}

void fmChoise::cmChangeName_Click()
{
    m_chooser.set_new_name(txtNewName->text());
    m_chooser.rename();
    show_state();
}

void fmChoise::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (m_closing)
        return;
    m_closing = true;
    if (m_closed)
        m_closed();
}

} // namespace sonette
