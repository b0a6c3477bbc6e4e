#include "player/fm_listcreator.h"

#include "controls/MyLabel.h"
#include "controls/MySignal.h"
#include "player/control_place.h"
#include "player/picture_button_widget.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <utility>

namespace sonette {

fm_listcreator::fm_listcreator(ListCreatorServices services, QString program_dir,
                               std::function<void()> open_chooser, std::function<void()> closed,
                               QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint),
      m_creator(std::move(services), std::move(program_dir)),
      m_open_chooser(std::move(open_chooser)),
      m_closed(std::move(closed))
{
    setObjectName(QStringLiteral("fm_listcreator"));
    setWindowTitle(tr("音乐列表生成"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(pixels_from_twips(4620), pixels_from_twips(1815));

    Frame1 = placed(new QGroupBox(tr("选项"), this), "Frame1",
                    tr("选项"), twips_rect(0, 0, 4635, 1215));
    Label1 = placed(new QLabel(tr("包含目录"), Frame1), "Label1",
                    tr("包含目录"), twips_rect(120, 180, 1215, 195));
    Text1 = placed(new QLineEdit(Frame1), "Text1", tr("包含目录"),
                   twips_rect(300, 360, 3915, 255));
    Text1->setReadOnly(true);
    Command1 = placed(new_picture_button(Picture::FolderSearch, tr("选择目录"), Frame1),
                      "Command1", tr("选择目录"), twips_rect(4230, 360, 255, 255));
    Label2 = placed(new QLabel(tr("文件类型"), Frame1), "Label2",
                    tr("文件类型"), twips_rect(120, 660, 1215, 195));
    Combo1 = placed(new QComboBox(Frame1), "Combo1", tr("文件类型"),
                    twips_rect(300, 840, 4215, 300));
    Combo1->setEditable(true);
    Combo1->addItems({kDefaultMediaPattern, kAllFilesPattern});
    Combo1->setEditText(m_creator.pattern());

    Command3 = placed(new QPushButton(tr("手动编辑"), this), "Command3",
                      tr("手动编辑"), twips_rect(60, 1260, 1095, 255));
    MyLabel1 = placed(new MyLabel(this), "MyLabel1", QStringLiteral("Powered By Qel_vor CorvidEngine"),
                      twips_rect(1260, 1260, 3300, 285));
    MyLabel1->set_caption(QStringLiteral("Powered By Qel_vor CorvidEngine"));
    Command2 = placed(new_picture_button(Picture::Arrow, tr("生成列表"), this),
                      "Command2", tr("生成列表"), twips_rect(4140, 1530, 435, 255));
    MySignal1 = placed(new MySignal(this), "MySignal1", tr("忙碌指示"),
                       twips_rect(30, 1560, 4095, 195));

    connect(Command1, &QToolButton::clicked, this, &fm_listcreator::Command1_Click);
    connect(Command2, &QToolButton::clicked, this, &fm_listcreator::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &fm_listcreator::Command3_Click);
    connect(Combo1, &QComboBox::editTextChanged, this,
            [this](const QString& text) { m_creator.set_pattern(text); });
    connect(&m_creator, &ListCreator::state_changed, this, &fm_listcreator::show_state);
    show_state();
}

void fm_listcreator::take_directory(const QString& directory)
{
    m_creator.take_directory(directory);
}

void fm_listcreator::show_state()
{
    Text1->setText(m_creator.directory_text());
    Frame1->setEnabled(m_creator.is_options_enabled());
    // While the walk runs the window takes no commands.
    const bool idle = !m_creator.is_generating();
    Command2->setEnabled(idle);
    Command3->setEnabled(idle);
}

void fm_listcreator::Command1_Click()
{
    if (m_open_chooser)
        m_open_chooser();
    // The chooser enables this window again when it closes.
    setEnabled(false);
}

void fm_listcreator::Command2_Click() { m_creator.generate(); }

void fm_listcreator::Command3_Click()
{
    if (m_creator.edit_by_hand())
        close();
}

void fm_listcreator::closeEvent(QCloseEvent* event)
{
    if (m_creator.is_generating()) {
        event->ignore();
        return;
    }
    event->accept();
    if (std::exchange(m_closing, true))
        return;
    if (m_closed)
        m_closed();
}

} // namespace sonette
