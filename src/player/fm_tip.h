// The tips window: shows a TipsBrowser (one tip, the two step buttons, the
// position bar and the check box) and closes itself by its auto-hide rule.
#pragma once

#include "player/tips_browser.h"

#include <QWidget>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace sonette {

class MyProgressBar;
class WindowEffects;

class fm_tip final : public QWidget {
    Q_OBJECT
public:
    // Loads at once: the tips file is read (and a failure reported) before
    // the window is ever shown.
    fm_tip(SettingsStore& settings, MessageBox& messages, const WindowEffects& effects,
           QString program_dir, QWidget* parent = nullptr);

    // The player at start: the caption gets the auto-hide mark.
    void mark_auto_hide();
    // The player at start when the tips are not wanted: the window stays
    // loaded and hidden with chk_no ticked.
    void tick_no_auto_show();

    const TipsBrowser& browser() const { return m_browser; }
    QPlainTextEdit* text_box() const { return txt; }
    QPushButton* previous_button() const { return cm_prev; }
    QPushButton* next_button() const { return cm_next; }
    MyProgressBar* progress_bar() const { return mpb; }
    QCheckBox* no_auto_show_box() const { return chk_no; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void show_state();
    void focus_changed();

    TipsBrowser m_browser;
    const WindowEffects& m_effects;
    bool m_unloaded = false;

    QPlainTextEdit* txt;
    QPushButton* cm_prev;
    QPushButton* cm_next;
    MyProgressBar* mpb;
    QCheckBox* chk_no;
};

} // namespace sonette
