#include "player/fm_tip.h"

#include "controls/MyProgressBar.h"
#include "platform/window_effects.h"
#include "controls/twips.h"
#include "shared/window_placement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QWindow>
#include <QPlainTextEdit>
#include <QPushButton>

namespace sonette {

namespace {
constexpr int kClientWidthTwips = 4410;
constexpr int kClientHeightTwips = 2730;
} // namespace

fm_tip::fm_tip(SettingsStore& settings, MessageBox& messages, const WindowEffects& effects,
               QString program_dir, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_browser(settings, messages, std::move(program_dir)),
      m_effects(effects)
{
    setObjectName(QStringLiteral("fm_tip"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(pixels_from_twips(kClientWidthTwips), pixels_from_twips(kClientHeightTwips));

    txt = new QPlainTextEdit(this);
    txt->setObjectName(QStringLiteral("txt"));
    txt->setAccessibleName(tr("提示"));
    txt->setReadOnly(true);
    txt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt->setGeometry(pixel_rect(RectTwips{0, 0, 4395, 2295}));

    cm_prev = new QPushButton(tr("<<上一条"), this);
    cm_prev->setObjectName(QStringLiteral("cm_prev"));
    cm_prev->setGeometry(pixel_rect(RectTwips{2460, 2280, 975, 435}));

    cm_next = new QPushButton(tr("下一条>>"), this);
    cm_next->setObjectName(QStringLiteral("cm_next"));
    cm_next->setGeometry(pixel_rect(RectTwips{3420, 2280, 975, 435}));

    mpb = new MyProgressBar(this);
    mpb->setObjectName(QStringLiteral("mpb"));
    mpb->setAccessibleName(tr("提示位置"));
    mpb->setGeometry(pixel_rect(RectTwips{0, 2580, 2415, 135}));

    chk_no = new QCheckBox(tr("以后不再自动显示"), this);
    chk_no->setObjectName(QStringLiteral("chk_no"));
    chk_no->setGeometry(pixel_rect(RectTwips{60, 2340, 2295, 195}));

    m_browser.load();
    show_state();
    centre_on_screen(this);

    connect(cm_next, &QPushButton::clicked, this, [this] {
        m_browser.next();
        show_state();
    });
    connect(cm_prev, &QPushButton::clicked, this, [this] {
        m_browser.previous();
        show_state();
    });
    connect(chk_no, &QCheckBox::toggled, this, [this](bool ticked) { m_browser.set_no_auto_show(ticked); });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &fm_tip::focus_changed);
}

void fm_tip::show_state()
{
    setWindowTitle(m_browser.caption());
    if (txt->toPlainText() != m_browser.text())
        txt->setPlainText(m_browser.text());
    txt->setEnabled(m_browser.text_enabled());
    cm_prev->setEnabled(m_browser.previous_enabled());
    cm_next->setEnabled(m_browser.next_enabled());
    if (const std::optional<int> max = m_browser.bar_max()) {
        if (mpb->max() != *max)
            mpb->set_max(*max);
        mpb->set_value(m_browser.bar_value());
    }
}

void fm_tip::mark_auto_hide()
{
    m_browser.mark_auto_hide();
    show_state();
}

void fm_tip::tick_no_auto_show() { chk_no->setChecked(true); }

void fm_tip::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_browser.shown();
    activateWindow();
}

void fm_tip::focus_changed()
{
    if (!isVisible())
        return;
    const FocusTarget target = focus_target(WindowRole::Tips, m_effects.foreground_window());
    if (m_browser.focus_moved(target) == TipsBrowser::Reaction::Close)
        close();
}

void fm_tip::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded) {
        m_unloaded = true;
        m_browser.unload();
    }
    QWidget::closeEvent(event);
}

} // namespace sonette
