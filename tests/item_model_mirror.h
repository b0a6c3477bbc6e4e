// What a list view sees of an item model: the rows it holds, kept up to date
// only from the model's change signals, as a view's own cache would be. A
// change the model fails to report shows as a difference between the mirror
// and the model read afresh.
#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QString>

#include <ostream>
#include <vector>

namespace sonette {

struct MirrorRow {
    QString text;
    bool selected = false;

    friend bool operator==(const MirrorRow&, const MirrorRow&) = default;
    friend void PrintTo(const MirrorRow& row, std::ostream* os)
    {
        *os << row.text.toStdString() << (row.selected ? "*" : "");
    }
};

class ItemModelMirror {
public:
    ItemModelMirror(const QAbstractItemModel& model, int selected_role)
        : m_model(model), m_selected_role(selected_role)
    {
        using M = QAbstractItemModel;
        m_rows = fresh();
        QObject::connect(&model, &M::modelReset, &m_context, [this] { m_rows = fresh(); });
        QObject::connect(&model, &M::rowsInserted, &m_context,
                         [this](const QModelIndex&, int first, int last) {
                             for (int row = first; row <= last; ++row)
                                 m_rows.insert(m_rows.begin() + row, read(row));
                         });
        QObject::connect(&model, &M::rowsRemoved, &m_context,
                         [this](const QModelIndex&, int first, int last) {
                             m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
                         });
        QObject::connect(&model, &M::rowsMoved, &m_context,
                         [this](const QModelIndex&, int first, int last, const QModelIndex&,
                                int destination) { move(first, last, destination); });
        QObject::connect(&model, &M::dataChanged, &m_context,
                         [this](const QModelIndex& top_left, const QModelIndex& bottom_right) {
                             for (int row = top_left.row(); row <= bottom_right.row(); ++row)
                                 m_rows[static_cast<std::size_t>(row)] = read(row);
                         });
    }

    const std::vector<MirrorRow>& rows() const { return m_rows; }

    // The model as it is now, read row by row.
    std::vector<MirrorRow> fresh() const
    {
        std::vector<MirrorRow> rows;
        for (int row = 0; row < m_model.rowCount(); ++row)
            rows.push_back(read(row));
        return rows;
    }

private:
    MirrorRow read(int row) const
    {
        const QModelIndex index = m_model.index(row, 0);
        return {index.data(Qt::DisplayRole).toString(), index.data(m_selected_role).toBool()};
    }

    // Qt's destination counts rows before the moved ones leave.
    void move(int first, int last, int destination)
    {
        std::vector<MirrorRow> moved(m_rows.begin() + first, m_rows.begin() + last + 1);
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
        const int at = destination > last ? destination - (last - first + 1) : destination;
        m_rows.insert(m_rows.begin() + at, moved.begin(), moved.end());
    }

    const QAbstractItemModel& m_model;
    int m_selected_role;
    std::vector<MirrorRow> m_rows;
    QObject m_context;
};

} // namespace sonette
