// The editor's main window: the entries by file name and by full path on two
// tabs, the operation log, and the command buttons. It forwards every event
// to Editor and shows its state.
#pragma once

#include <QDialog>

#include <memory>

class QFrame;
class QGroupBox;
class QLabel;
class QListView;
class QPushButton;
class QTabWidget;

namespace sonette {

class Editor;
class EntryView;
class NameListModel;
class RowSource;
class MyLabel;

class fm_editor final : public QDialog {
    Q_OBJECT
public:
    explicit fm_editor(Editor& editor, QWidget* parent = nullptr);
    ~fm_editor() override;

    EntryView* names_view() const { return ls_name; }
    EntryView* paths_view() const { return ls_now; }
    QListView* log_view() const { return ls_des; }
    QTabWidget* entry_tabs() const { return sstab; }

    // Where the windows stand, in the screen's available area: centred; the
    // editor and the add window side by side around the centre; the editor
    // centred horizontally again.
    void place_centred();
    void place_beside(QWidget& add_window);
    void centre_horizontally();

signals:
    // The close was allowed: the program ends now.
    void close_accepted();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void build_controls();
    void connect_editor();
    void show_focus(int row);
    // Both views and their tooltips follow the one focus of the editor.
    void show_tooltips();
    QPushButton* picture_button(const char* name, const QString& text, int icon, const QRect& place);

    Editor& m_editor;
    std::unique_ptr<RowSource> m_name_rows;
    std::unique_ptr<RowSource> m_path_rows;
    std::unique_ptr<RowSource> m_log_rows;
    NameListModel* m_names;
    NameListModel* m_paths;
    NameListModel* m_log;
    int m_first_row = 0; // the first entry both views show

    QGroupBox* Frame1;
    QPushButton* cmChangeList;
    QTabWidget* sstab;
    EntryView* ls_name;
    EntryView* ls_now;
    QTabWidget* sstab2;
    QListView* ls_des;
    QPushButton* cm_opp;
    QPushButton* cm_move;
    QPushButton* cm_add;
    QPushButton* cm_del;
    QPushButton* cm_ok;
    QPushButton* cm_cancel;
    QPushButton* cm_about;
    QLabel* img_about;
    QFrame* Label1;
    MyLabel* MyLabel2;
    MyLabel* MyLabel1;
};

} // namespace sonette
