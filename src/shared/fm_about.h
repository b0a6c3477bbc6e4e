// The about window of both programs: shows an AboutBox (component versions,
// build time, the bar that fills on each activation) and its mail link.
#pragma once

#include "shared/about_box.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace sonette {

class MyValue;
class WindowEffects;

class fm_about final : public QWidget {
    Q_OBJECT
public:
    // Loads at once: the versions and the time are queried here.
    fm_about(ProgramLayout layout, ProcessLauncher& launcher, const WindowEffects& effects,
             QWidget* parent = nullptr);

    AboutBox& about() { return m_about; }
    QLabel* description_label() const { return lb; }
    QListWidget* component_list() const { return ls; }
    MyValue* value_bar() const { return mv; }
    QPushButton* link_button() const { return cm_link; }
    bool is_filling() const { return m_fill_timer.isActive(); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void focus_changed();
    void show_fill();
    void fill_step();
    void cm_link_Click();

    AboutBox m_about;
    const WindowEffects& m_effects;
    QTimer m_fill_timer;
    QElapsedTimer m_clock;

    QLabel* lb;
    QLabel* Label2;
    QListWidget* ls;
    MyValue* mv;
    QPushButton* cm_link;
};

} // namespace sonette
