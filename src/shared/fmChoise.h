// The list chooser window: shows the catalogue of a ListChooser and forwards
// choosing, clicking and renaming to it.
#pragma once

#include <QWidget>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace sonette {

class ListChooser;

class fmChoise final : public QWidget {
    Q_OBJECT
public:
    // closed runs once when the window closes, for any reason; the chooser
    // must not be used by the window after that.
    fmChoise(ListChooser& chooser, std::function<void()> closed, QWidget* parent = nullptr);

    QListWidget* list() const { return ls; }
    QLineEdit* new_name_box() const { return txtNewName; }
    QPushButton* choose_button() const { return cmChoise; }
    QPushButton* rename_button() const { return cmChangeName; }
    QGroupBox* rename_frame() const { return fmChangeName; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void show_state();
    int selected_row() const;
    void ls_Click();
    void choose();
    void cmChangeName_Click();

    ListChooser& m_chooser;
    std::function<void()> m_closed;
    bool m_closing = false;

    QLabel* Label1;
    QGroupBox* Frame1;
    QListWidget* ls;
    QPushButton* cmChoise;
    QGroupBox* fmChangeName;
    QLineEdit* txtNewName;
    QPushButton* cmChangeName;
};

} // namespace sonette
