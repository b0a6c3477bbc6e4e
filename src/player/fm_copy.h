// The copy window: the destination directories with their counter, the copy
// counter and bar, and the 500 ms timer that runs CopyEngine's steps.
#pragma once

#include "player/copy_engine.h"
#include "player/file_copy.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QListWidget;
class QToolButton;

namespace sonette {

class MyLabel;
class MyProgressBar;
class PressLabel;

inline constexpr int kCopyTickMs = 500;

class fm_copy final : public QWidget {
    Q_OBJECT
public:
    // current_list gives the player's list at the start; copier does the
    // copies (the window owns it, so closing cancels a copy in flight).
    fm_copy(std::function<std::vector<QString>()> current_list,
            std::unique_ptr<FileCopier> copier, MessageBox& messages,
            std::function<void()> open_chooser, std::function<void()> closed,
            QWidget* parent = nullptr);
    ~fm_copy() override;

    // A directory confirmed in the directory chooser.
    void take_destination(const QString& directory);

    CopyEngine& engine() { return *m_engine; }
    const QTimer& timer() const { return tm; }
    QGroupBox* destinations_frame() const { return fm_des; }
    QListWidget* destination_list() const { return ls; }
    QLabel* destination_counter() const { return lb_ls; }
    QLabel* copy_counter() const { return lb_all; }
    PressLabel* add_button() const { return cm_add; }
    PressLabel* remove_button() const { return cm_del; }
    MyProgressBar* progress_bar() const { return mpb; }
    QToolButton* start_button() const { return cm; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void show_state();
    void cm_add_MouseUp();
    void cm_del_MouseUp();
    void cm_Click();

    std::unique_ptr<FileCopier> m_copier;
    std::unique_ptr<CopyEngine> m_engine;
    std::function<void()> m_open_chooser;
    std::function<void()> m_closed;
    bool m_closing = false;

    QGroupBox* fm_des;
    QListWidget* ls;
    MyLabel* MyLabel1;
    QLabel* lb_ls;
    PressLabel* cm_add;
    PressLabel* cm_del;
    MyProgressBar* mpb;
    QLabel* lb_all;
    QToolButton* cm;
    QTimer tm;
};

} // namespace sonette
