#include "player/fm_copy.h"

#include "controls/MyLabel.h"
#include "controls/MyProgressBar.h"
#include "player/control_place.h"
#include "player/picture_button_widget.h"
#include "player/press_label_widget.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <utility>

namespace sonette {

fm_copy::fm_copy(std::function<std::vector<QString>()> current_list,
                 std::unique_ptr<FileCopier> copier, MessageBox& messages,
                 std::function<void()> open_chooser, std::function<void()> closed,
                 QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint),
      m_copier(std::move(copier)),
      m_engine(std::make_unique<CopyEngine>(std::move(current_list), *m_copier, messages)),
      m_open_chooser(std::move(open_chooser)),
      m_closed(std::move(closed))
{
    setObjectName(QStringLiteral("fm_copy"));
    setWindowTitle(tr("复制列表音乐"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(pixels_from_twips(4680), pixels_from_twips(1800));

    fm_des = placed(new QGroupBox(tr("目标目录"), this), "fm_des",
                    tr("目标目录"), twips_rect(60, 0, 4575, 1455));
    ls = placed(new QListWidget(fm_des), "ls", tr("目标目录"),
                twips_rect(120, 240, 4335, 840));
    ls->setSelectionMode(QAbstractItemView::SingleSelection);
    MyLabel1 = placed(new MyLabel(fm_des), "MyLabel1", QStringLiteral("Powered By Qel_vor CorvidEngine"),
                      twips_rect(120, 1080, 2940, 285));
    MyLabel1->set_caption(QStringLiteral("Powered By Qel_vor CorvidEngine"));
    lb_ls = placed(new QLabel(fm_des), "lb_ls", tr("目标目录计数"),
                   twips_rect(3060, 1140, 675, 195));
    lb_ls->setAlignment(Qt::AlignCenter);
    cm_add = placed(new PressLabel(QStringLiteral("+"), tr("添加目标目录"), fm_des),
                    "cm_add", tr("添加目标目录"), twips_rect(3780, 1110, 315, 315));
    cm_del = placed(new PressLabel(QStringLiteral("-"), tr("删除目标目录"), fm_des),
                    "cm_del", tr("删除目标目录"), twips_rect(4140, 1110, 315, 315));

    mpb = placed(new MyProgressBar(this), "mpb", tr("复制进度"),
                 twips_rect(60, 1530, 3135, 195));
    lb_all = placed(new QLabel(this), "lb_all", tr("复制计数"),
                    twips_rect(3240, 1530, 915, 195));
    lb_all->setAlignment(Qt::AlignCenter);
    cm = placed(new_picture_button(Picture::Arrow, tr("开始复制"), this), "cm",
                tr("开始复制"), twips_rect(4200, 1500, 435, 255));

    tm.setInterval(kCopyTickMs);
    connect(&tm, &QTimer::timeout, m_engine.get(), &CopyEngine::step);
    connect(cm_add, &PressLabel::released, this, &fm_copy::cm_add_MouseUp);
    connect(cm_del, &PressLabel::released, this, &fm_copy::cm_del_MouseUp);
    connect(cm, &QToolButton::clicked, this, &fm_copy::cm_Click);
    connect(m_engine.get(), &CopyEngine::state_changed, this, &fm_copy::show_state);
    connect(m_engine.get(), &CopyEngine::finished, this, &QWidget::close);
    show_state();
}

// The engine goes before the copier it uses; the copier then cancels a copy
// in flight and removes its temporary file.
fm_copy::~fm_copy() { m_engine.reset(); }

void fm_copy::take_destination(const QString& directory) { m_engine->take_destination(directory); }

void fm_copy::show_state()
{
    const CopyEngine& engine = *m_engine;
    if (ls->count() != int(engine.destinations().size())) {
        ls->clear();
        for (const QString& destination : engine.destinations())
            ls->addItem(destination);
    }
    lb_ls->setText(engine.destination_counter());
    lb_all->setText(engine.copy_counter());
    mpb->set_max(engine.bar_max());
    mpb->set_value(engine.bar_value());
    fm_des->setEnabled(engine.is_frame_enabled());
    if (engine.is_running() && !tm.isActive())
        tm.start();
    else if (!engine.is_running())
        tm.stop();
}

void fm_copy::cm_add_MouseUp()
{
    if (m_open_chooser)
        m_open_chooser();
    // The chooser enables this window again when it closes.
    setEnabled(false);
}

void fm_copy::cm_del_MouseUp() { m_engine->remove_destination(ls->currentRow()); }

void fm_copy::cm_Click() { m_engine->start(); }

void fm_copy::closeEvent(QCloseEvent* event)
{
    event->accept();
    tm.stop();
    if (std::exchange(m_closing, true))
        return;
    if (m_closed)
        m_closed();
}

} // namespace sonette
