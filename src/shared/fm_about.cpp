#include "shared/fm_about.h"

#include "controls/MyValue.h"
#include "platform/window_effects.h"
#include "controls/twips.h"
#include "shared/window_placement.h"

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QWindow>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace sonette {

namespace {
constexpr int kClientWidthTwips = 4365;
constexpr int kClientHeightTwips = 1890;
// The places fit text of 6.5 points (about 9 pixels at 96 dots per inch):
// three lines in the label, the four component lines in the list without
// scrolling.
constexpr double kFontPoints = 6;
} // namespace

fm_about::fm_about(ProgramLayout layout, ProcessLauncher& launcher, const WindowEffects& effects,
                   QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_about(std::move(layout), launcher),
      m_effects(effects)
{
    setObjectName(QStringLiteral("fm_about"));
    setWindowTitle(tr("关于 Sonette"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(pixels_from_twips(kClientWidthTwips), pixels_from_twips(kClientHeightTwips));
    // A Chinese font first, so that Latin and Chinese text share one line height.
    QFont small;
    small.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei"),
                       QStringLiteral("宋体")});
    small.setPointSizeF(kFontPoints);
    setFont(small);

    lb = new QLabel(this);
    lb->setObjectName(QStringLiteral("lb"));
    lb->setWordWrap(true);
    lb->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lb->setGeometry(pixel_rect(RectTwips{60, 60, 4275, 615}));

    Label2 = new QLabel(tr("组件版本"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(pixel_rect(RectTwips{60, 720, 735, 195}));

    ls = new QListWidget(this);
    ls->setObjectName(QStringLiteral("ls"));
    ls->setAccessibleName(tr("组件版本"));
    ls->setGeometry(pixel_rect(RectTwips{900, 720, 3435, 840}));

    mv = new MyValue(this);
    mv->setObjectName(QStringLiteral("mv"));
    mv->setAccessibleName(tr("进度"));
    mv->setGeometry(pixel_rect(RectTwips{0, 1620, 3375, 255}));
    mv->set_max(BarFill::kBarMax);
    mv->set_value(0);

    cm_link = new QPushButton(tr("联系作者"), this);
    cm_link->setObjectName(QStringLiteral("cm_link"));
    cm_link->setGeometry(pixel_rect(RectTwips{3360, 1560, 975, 315}));

    m_about.load();
    lb->setText(m_about.description());
    ls->addItems(m_about.components());

    m_fill_timer.setInterval(BarFill::kFramePeriod_ms);
    m_fill_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_fill_timer, &QTimer::timeout, this, &fm_about::fill_step);
    connect(cm_link, &QPushButton::clicked, this, &fm_about::cm_link_Click);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &fm_about::focus_changed);
    m_clock.start();
}

void fm_about::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_about.shown(m_clock.elapsed());
    show_fill();
}

void fm_about::focus_changed()
{
    if (!isVisible())
        return;
    const FocusTarget target = focus_target(WindowRole::About, m_effects.foreground_window());
    switch (m_about.focus_moved(target, m_clock.elapsed())) {
    case AboutBox::Reaction::None:
        break;
    case AboutBox::Reaction::Fill:
        show_fill();
        break;
    case AboutBox::Reaction::Hide:
        m_fill_timer.stop();
        hide();
        break;
    }
}

// The bar starts from empty at once, then fills frame by frame.
void fm_about::show_fill()
{
    mv->set_value(m_about.fill().value());
    mv->repaint();
    m_fill_timer.start();
}

void fm_about::fill_step()
{
    const bool more = m_about.fill().step(m_clock.elapsed());
    mv->set_value(m_about.fill().value());
    if (!more)
        m_fill_timer.stop();
}

void fm_about::cm_link_Click()
{
    m_about.contact_author();
    close();
}

void fm_about::closeEvent(QCloseEvent* event)
{
    m_fill_timer.stop();
    m_about.unload();
    QWidget::closeEvent(event);
}

} // namespace sonette
