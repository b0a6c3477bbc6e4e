#include "player/name_list_view.h"

#include "shared/name_list_model.h"

#include <QItemSelectionModel>
#include <QStyledItemDelegate>

namespace sonette {

// Rows show the logic's selection; the view has none of its own.
class NameListView::Delegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    int row_height = 0;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (row_height > 0)
            size.setHeight(row_height);
        return size;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
        if (index.data(NameListModel::SelectedRole).toBool())
            option->state |= QStyle::State_Selected | QStyle::State_Active;
        else
            option->state &= ~QStyle::State_Selected;
    }
};

MouseButton list_button(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::Left;
    }
}

NameListView::NameListView(QWidget* parent) : QListView(parent)
{
    m_delegate = new Delegate(this);
    setItemDelegate(m_delegate);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void NameListView::set_row_height(int pixels)
{
    m_delegate->row_height = pixels;
    // Uniform rows keep the first row's size: make the view measure again.
    doItemsLayout();
}

void NameListView::dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                               const QList<int>& roles)
{
    QAbstractItemView::dataChanged(top_left, bottom_right, roles);
}

int NameListView::first_visible_row() const
{
    const QModelIndex top = indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void NameListView::show_at_top(int position)
{
    const QModelIndex index = model() ? model()->index(position, 0) : QModelIndex();
    if (index.isValid())
        scrollTo(index, QAbstractItemView::PositionAtTop);
}

void NameListView::show_in_view(int position)
{
    const QModelIndex index = model() ? model()->index(position, 0) : QModelIndex();
    if (index.isValid())
        scrollTo(index, QAbstractItemView::EnsureVisible);
}

void NameListView::show_selected(int position)
{
    show_in_view(position);
    mark_selected(position);
}

void NameListView::mark_selected(int position)
{
    QItemSelectionModel* selection = selectionModel();
    if (!selection)
        return;
    const QModelIndex index = model()->index(position, 0);
    // Not the current index: moving it would scroll the view on its own.
    if (index.isValid())
        selection->select(index, QItemSelectionModel::ClearAndSelect);
    else
        selection->clearSelection();
}

} // namespace sonette
