#include "editor/entry_view.h"

#include "shared/name_list_model.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace sonette {

namespace {

// Paints a row as selected when the model says so.
class SelectedFlagDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(NameListModel::SelectedRole).toBool())
            option->state |= QStyle::State_Selected;
        else
            option->state &= ~QStyle::State_Selected;
    }
};

} // namespace

EntryView::EntryView(QWidget* parent) : QListView(parent)
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setItemDelegate(new SelectedFlagDelegate(this));
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { emit toggled(index.row()); });
}

void EntryView::setModel(QAbstractItemModel* model)
{
    QListView::setModel(model);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { emit focus_moved(current.isValid() ? current.row() : -1); });
}

void EntryView::dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                            const QList<int>& roles)
{
    QAbstractItemView::dataChanged(top_left, bottom_right, roles);
}

void EntryView::show_focus(int row)
{
    if (!model())
        return;
    const QModelIndex index = model()->index(row, 0);
    if (index == currentIndex())
        return;
    const QSignalBlocker blocker(selectionModel());
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    // A hidden view (the other tab) would lay out every row again to find
    // the place; it follows the shown one's first row when it is shown.
    if (index.isValid() && isVisible())
        scrollTo(index);
    viewport()->update();
}

int EntryView::focus_row() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void EntryView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (currentIndex().isValid())
            emit toggled(currentIndex().row());
        event->accept();
        return;
    }
    // Ctrl+A and the other selection keys have nothing to select here.
    if (event->matches(QKeySequence::SelectAll)) {
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

} // namespace sonette
