#include "shared/name_list_model.h"

#include <algorithm>

namespace sonette {

NameListModel::NameListModel(const NameListSource& source, QObject* parent)
    : QAbstractListModel(parent), m_source(source)
{
}

int NameListModel::rowCount(const QModelIndex& parent) const
{
    // A list: only the invisible root has rows.
    return parent.isValid() ? 0 : m_source.row_count();
}

QVariant NameListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_source.row_text(row);
    case SelectedRole:
        return m_source.is_row_selected(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> NameListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(SelectedRole, QByteArrayLiteral("selected"));
    return names;
}

void NameListModel::begin_reset() { beginResetModel(); }

void NameListModel::end_reset() { endResetModel(); }

void NameListModel::begin_insert_rows(int first, int last) { beginInsertRows({}, first, last); }

void NameListModel::end_insert_rows() { endInsertRows(); }

void NameListModel::begin_remove_rows(int first, int last) { beginRemoveRows({}, first, last); }

void NameListModel::end_remove_rows() { endRemoveRows(); }

bool NameListModel::begin_move_row(int from, int to)
{
    if (from == to)
        return false;
    // Qt counts the destination before the row leaves its place.
    const int destination = to > from ? to + 1 : to;
    return beginMoveRows({}, from, from, {}, destination);
}

void NameListModel::end_move_row() { endMoveRows(); }

void NameListModel::rows_changed(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, m_source.row_count() - 1);
    if (first > last)
        return;
    emit dataChanged(index(first), index(last), {Qt::DisplayRole, Qt::AccessibleTextRole, SelectedRole});
}

} // namespace sonette
