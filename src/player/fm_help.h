// The help window: the text of a HelpPage in a read-only box that follows
// the window's size.
#pragma once

#include "player/help_page.h"

#include <QWidget>

class QPlainTextEdit;

namespace sonette {

class fm_help final : public QWidget {
    Q_OBJECT
public:
    // Loads at once: the help file is read (and a failure reported) before
    // the window is ever shown.
    fm_help(MessageBox& messages, QString program_dir, QWidget* parent = nullptr);

    QPlainTextEdit* text_box() const { return txt; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fit_text_box();

    HelpPage m_page;
    QPlainTextEdit* txt;
};

} // namespace sonette
