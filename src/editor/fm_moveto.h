// The move-after window: the file names of the unselected entries; the
// chosen one is the entry the selected entries are moved after. Its logic is
// in Editor (open_move, confirm_move, cancel_move).
#pragma once

#include "editor/row_source.h"

#include <QDialog>
#include <QString>

#include <vector>

class QListView;
class QPushButton;

namespace sonette {

class Editor;
class NameListModel;

class fm_moveto final : public QDialog {
    Q_OBJECT
public:
    explicit fm_moveto(Editor& editor, QWidget* parent = nullptr);
    ~fm_moveto() override;

    QListView* target_list() const { return ls; }
    QPushButton* confirm_button() const { return cm_ok; }
    QPushButton* give_up_button() const { return Command2; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void cm_ok_Click();

    Editor& m_editor;
    std::vector<QString> m_target_names;
    RowSource m_target_rows;
    NameListModel* m_targets;
    QListView* ls;
    QPushButton* cm_ok;
    QPushButton* Command2;
};

} // namespace sonette
