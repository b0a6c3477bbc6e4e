#include "player/fm_help.h"

#include "controls/twips.h"
#include "shared/window_placement.h"

#include <QPlainTextEdit>

namespace sonette {

fm_help::fm_help(MessageBox& messages, QString program_dir, QWidget* parent)
    : QWidget(parent, Qt::Window), m_page(messages, std::move(program_dir))
{
    setObjectName(QStringLiteral("fm_help"));
    setWindowTitle(tr("Sonette 使用说明"));
    setAttribute(Qt::WA_DeleteOnClose);

    txt = new QPlainTextEdit(this);
    txt->setObjectName(QStringLiteral("txt"));
    txt->setAccessibleName(tr("使用说明"));
    txt->setReadOnly(true);
    txt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_page.load();
    txt->setPlainText(m_page.text());
    txt->setEnabled(m_page.text_enabled());

    resize(pixels_from_twips(HelpPage::kClientWidthTwips), pixels_from_twips(HelpPage::kClientHeightTwips));
    centre_on_screen(this);
}

// The rule is stated for the window's outer size, frame included; once the
// window manager has framed the window that is what frameGeometry gives.
void fm_help::fit_text_box()
{
    const QSize outer = frameGeometry().size();
    const HelpBoxSize box = help_text_box_size(int(twips_from_pixels(outer.width())),
                                              int(twips_from_pixels(outer.height())));
    txt->setGeometry(0, 0, pixels_from_twips(box.width_twips), pixels_from_twips(box.height_twips));
}

void fm_help::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fit_text_box();
}

void fm_help::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    fit_text_box();
}

} // namespace sonette
