// A list view of a NameListModel that shows the model's selected flags and
// never keeps a selection of its own: a click or Space toggles the entry
// under the focus, the arrow keys move the focus only, and Qt's drag-select,
// Ctrl+A and type-ahead do nothing.
#pragma once

#include <QListView>

namespace sonette {

class EntryView final : public QListView {
    Q_OBJECT
public:
    explicit EntryView(QWidget* parent = nullptr);

    // The focus row shown, without reporting it back.
    void show_focus(int row);
    int focus_row() const;
    void keyboardSearch(const QString&) override {}
    void setModel(QAbstractItemModel* model) override;
    // A change of a row's text or flag only repaints it. (QListView lays out
    // every row again on any change, 2 ms a change at 100,000 rows; rows of
    // uniform size never move when their data changes.)
    void dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                     const QList<int>& roles = QList<int>()) override;

signals:
    void toggled(int row);
    void focus_moved(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace sonette
