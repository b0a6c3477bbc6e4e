// The playlist generator window: the picked directories, the pattern, the
// generate and edit-by-hand buttons; the work is ListCreator's.
#pragma once

#include "player/list_creator.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace sonette {

class MyLabel;
class MySignal;

class fm_listcreator final : public QWidget {
    Q_OBJECT
public:
    // open_chooser shows the directory chooser; closed runs once when the
    // window closes.
    fm_listcreator(ListCreatorServices services, QString program_dir,
                   std::function<void()> open_chooser, std::function<void()> closed,
                   QWidget* parent = nullptr);

    // A directory confirmed in the directory chooser.
    void take_directory(const QString& directory);

    const ListCreator& creator() const { return m_creator; }
    QLineEdit* directory_field() const { return Text1; }
    QComboBox* pattern_box() const { return Combo1; }
    QGroupBox* options_frame() const { return Frame1; }
    QToolButton* choose_button() const { return Command1; }
    QToolButton* generate_button() const { return Command2; }
    QPushButton* edit_button() const { return Command3; }
    MySignal* busy_indicator() const { return MySignal1; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void show_state();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    ListCreator m_creator;
    std::function<void()> m_open_chooser;
    std::function<void()> m_closed;
    bool m_closing = false;

    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QToolButton* Command1;
    QLabel* Label2;
    QComboBox* Combo1;
    QPushButton* Command3;
    MyLabel* MyLabel1;
    QToolButton* Command2;
    MySignal* MySignal1;
};

} // namespace sonette
