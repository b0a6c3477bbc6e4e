// The directory chooser window: a tree of directories, the drive list and the
// chosen directory; OK hands it on, Esc closes, F5 reads drives and tree anew.
#pragma once

#include "player/destination_chooser.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

namespace sonette {

class fm_destination final : public QWidget {
    Q_OBJECT
public:
    // deliver takes the confirmed directory; closed runs once when the
    // window closes, by any means.
    fm_destination(DestinationChooser::FileSystem file_system, QString working_directory,
                   std::function<void(const QString&)> deliver, std::function<void()> closed,
                   QWidget* parent = nullptr);
    ~fm_destination() override;

    const DestinationChooser& chooser() const { return m_chooser; }
    QTreeView* tree() const { return dir; }
    QComboBox* drive_list() const { return drive; }
    QLabel* destination_label() const { return lb_destination; }
    QPushButton* ok_button() const { return cm_ok; }

    // The refresh of F5.
    void refresh();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_tree_model();
    void show_drives();
    void move_tree_to(const QString& root, const QString& current);
    void tree_directory_changed();
    void drive_Change(int index);
    void cm_ok_Click();

    DestinationChooser m_chooser;
    std::function<void(const QString&)> m_deliver;
    std::function<void()> m_closed;
    bool m_closing = false;

    QFileSystemModel* m_model = nullptr;
    QTreeView* dir;
    QComboBox* drive;
    QLabel* lb_destination;
    QPushButton* cm_ok;
};

} // namespace sonette
