// The list view of a name list of the playlist model (the playlist window's
// ls_name, the compact window's ls): uniform rows over the shared item
// model, the logic's selection shown, none of Qt's own (no selection on a
// press, no type-ahead, no editing).
#pragma once

#include "platform/tray_icon.h"

#include <QListView>

namespace sonette {

// The button of a release over a name list, as the list logic knows buttons.
MouseButton list_button(Qt::MouseButton button);

class NameListView final : public QListView {
    Q_OBJECT
public:
    explicit NameListView(QWidget* parent = nullptr);

    // Every row this many pixels high, so that the rows under the pointer
    // are those the release procedure counts; 0 leaves the font's height.
    void set_row_height(int pixels);

    // The row shown at the list's top edge (0 for an empty list).
    int first_visible_row() const;
    // Scrolls so that the entry is the top row; nothing outside the list.
    void show_at_top(int position);
    // Scrolls the entry into view, as a list box does for its selection.
    void show_in_view(int position);
    // The logic's selection (-1: none), scrolled into view and told to
    // assistive tools.
    void show_selected(int position);
    // Only tells assistive tools: the view's own selection model mirrors
    // the logic's selection, which the user cannot change.
    void mark_selected(int position);

    void keyboardSearch(const QString&) override {}

protected:
    // Only the selection of rows changes in place, never a row's size, so
    // the rows need no new layout (Qt's list view lays out all of them).
    void dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                     const QList<int>& roles = QList<int>()) override;

private:
    class Delegate;
    Delegate* m_delegate;
};

} // namespace sonette
