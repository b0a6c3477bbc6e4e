// An item model over one list of texts with a selected flag per row, for the
// editor's views (names, paths, the log). The rows live in the source; the
// owner calls the notifications around every change, so a whole command is
// one reset or one batch for the views. The views show the flags; they never
// own a selection.
#pragma once

#include <QAbstractListModel>

#include <functional>

namespace sonette {

class EntryListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { SelectedRole = Qt::UserRole + 1 };

    struct Source {
        std::function<int()> count;
        std::function<QString(int row)> text;
        std::function<bool(int row)> is_selected; // may be empty: nothing selected
    };

    explicit EntryListModel(Source source, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void begin_reset() { beginResetModel(); }
    void end_reset() { endResetModel(); }
    void begin_append(int first, int last) { beginInsertRows({}, first, last); }
    void end_append() { endInsertRows(); }
    // The flags of these rows changed.
    void rows_changed(int first, int last);

private:
    Source m_source;
};

} // namespace sonette
