// One list of names with its selection, as a Qt item model for the list
// views of both programs (the player's playlist and compact windows, the
// editor's two lists).
//
// The model holds nothing itself: it reads the names and the selection from
// its source each time a view asks, so a 100,000-entry list costs one vector
// in its owner and no object per row. The views never own the selection;
// SelectedRole shows the owner's.
//
// The owner changes the source and tells the model around each whole change,
// with the begin_/end_ pairs (before the first and after the last step of a
// command) or rows_changed() after a change of text or selection. Between a
// begin and its end the model must not be read.
#pragma once

#include <QAbstractListModel>
#include <QString>

namespace sonette {

// What a NameListModel shows: rows 0 .. row_count() - 1.
class NameListSource {
public:
    virtual ~NameListSource() = default;
    virtual int row_count() const = 0;
    // Only asked for rows inside the list.
    virtual QString row_text(int row) const = 0;
    virtual bool is_row_selected(int row) const = 0;
};

class NameListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        SelectedRole = Qt::UserRole + 1, // bool: the row is selected
    };

    // `source` must outlive the model.
    explicit NameListModel(const NameListSource& source, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The row's text for the display and accessible-text roles, its selection
    // for SelectedRole; nothing for other roles, other models' indexes and
    // rows outside the list.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void begin_reset();
    void end_reset();
    void begin_insert_rows(int first, int last);
    void end_insert_rows();
    void begin_remove_rows(int first, int last);
    void end_remove_rows();
    // The row at `from` will stand at `to` afterwards. A move onto itself is
    // no move and needs no end_move_row().
    bool begin_move_row(int from, int to);
    void end_move_row();
    // The text or the selection of rows first .. last changed; rows outside
    // the list are left out.
    void rows_changed(int first, int last);

private:
    const NameListSource& m_source;
};

} // namespace sonette
