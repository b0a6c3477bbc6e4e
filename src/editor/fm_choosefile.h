// The manual add window: drives, folders and the files of the current folder
// that match the filter; the chosen files go to the end of the editor's list.
// Its logic is FileBrowser; what it adds goes through Editor.
#pragma once

#include "editor/file_browser.h"
#include "editor/row_source.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace sonette {

class Editor;
class EntryView;
class NameListModel;

class fm_choosefile final : public QDialog {
    Q_OBJECT
public:
    fm_choosefile(Editor& editor, QString start_folder, QWidget* parent = nullptr);
    ~fm_choosefile() override;

    const FileBrowser& browser() const { return m_browser; }
    QListWidget* folder_list() const { return dir; }
    QComboBox* drive_list() const { return drive; }
    EntryView* file_list() const { return file; }
    QComboBox* filter_box() const { return cb; }
    QPushButton* add_button() const { return cm_ok; }
    QLabel* added_label() const { return lb_added; }

    // F5: drives, folders and files read again.
    void refresh();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void build_controls();
    void cm_ok_Click();
    void show_folders();
    // The browser's files change only inside change, one reset for the view.
    void change_files(const std::function<void()>& change);
    void show_drive();
    void enter_folder(int row);

    Editor& m_editor;
    FileBrowser m_browser;
    RowSource m_file_rows;
    NameListModel* m_files;

    QListWidget* dir;
    QComboBox* drive;
    EntryView* file;
    QLabel* Label1;
    QComboBox* cb;
    QPushButton* cm_ok;
    QLabel* lb_added;
};

} // namespace sonette
