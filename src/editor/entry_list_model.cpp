#include "editor/entry_list_model.h"

#include <utility>

namespace sonette {

EntryListModel::EntryListModel(Source source, QObject* parent)
    : QAbstractListModel(parent), m_source(std::move(source))
{
}

int EntryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_source.count();
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() != 0 || index.row() < 0 || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_source.text(index.row());
    case SelectedRole:
        return m_source.is_selected ? m_source.is_selected(index.row()) : false;
    default:
        return {};
    }
}

QHash<int, QByteArray> EntryListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(SelectedRole, "selected");
    return names;
}

void EntryListModel::rows_changed(int first, int last)
{
    if (first < 0 || last < first || last >= rowCount())
        return;
    emit dataChanged(index(first), index(last), {SelectedRole});
}

} // namespace sonette
