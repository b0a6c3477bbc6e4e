// The list boxes of the product: entries with one selection.
//
// Invariants, which the list commands rely on:
// - inserting at or before the selected position moves the selection down by one;
// - removing before the selected position moves the selection up by one;
// - removing the selected entry leaves no selection (-1);
// - inserting or removing after the selected position leaves it unchanged;
// - setting the selection does nothing else;
// - moving an entry takes the selection with it when it is the selected one,
//   and otherwise keeps the selection on its entry; moving an entry onto
//   itself does nothing.
// Positions out of range are ignored: nothing changes.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace sonette {

// The length and the selection of a list whose entries are kept elsewhere
// (or follow from another list), with the rules above.
class ListSelection {
public:
    int count() const { return m_count; }
    bool is_empty() const { return m_count == 0; }
    // -1 when nothing is selected.
    int selection() const { return m_selection; }
    bool has_position(int position) const { return position >= 0 && position < m_count; }
    bool can_insert_at(int position) const { return position >= 0 && position <= m_count; }

    // Any value outside the list means no selection.
    void set_selection(int position) { m_selection = has_position(position) ? position : -1; }

    void insert(int position)
    {
        if (!can_insert_at(position))
            return;
        ++m_count;
        if (m_selection >= 0 && position <= m_selection)
            ++m_selection;
    }

    // The entries live elsewhere: a copy takes a place like any insert.
    void insert_copy(int of, int position)
    {
        if (has_position(of))
            insert(position);
    }

    void remove(int position)
    {
        if (!has_position(position))
            return;
        --m_count;
        if (position == m_selection)
            m_selection = -1;
        else if (position < m_selection)
            --m_selection;
    }

    // Takes the entry at `from` out and puts it back so that it stands at
    // `to`, as a removal followed by an insert would, but with the selection
    // staying on the moved entry.
    void move(int from, int to)
    {
        if (!has_position(from) || !has_position(to) || from == to)
            return;
        if (m_selection == from)
            m_selection = to;
        else if (from < m_selection && m_selection <= to)
            --m_selection;
        else if (to <= m_selection && m_selection < from)
            ++m_selection;
    }

    // Replaces the whole content at once (a load or a clear): no selection.
    void reset(int count)
    {
        m_count = count;
        m_selection = -1;
    }

private:
    int m_count = 0;
    int m_selection = -1;
};

template <typename T>
class SelectableList {
public:
    int count() const { return m_selection.count(); }
    bool is_empty() const { return m_selection.is_empty(); }
    int selection() const { return m_selection.selection(); }
    bool has_position(int position) const { return m_selection.has_position(position); }

    const T& at(int position) const { return m_items[static_cast<std::size_t>(position)]; }
    const std::vector<T>& items() const { return m_items; }

    void set_selection(int position) { m_selection.set_selection(position); }

    void append(T item) { insert(count(), std::move(item)); }

    void insert(int position, T item)
    {
        if (!m_selection.can_insert_at(position))
            return;
        m_items.insert(m_items.begin() + position, std::move(item));
        m_selection.insert(position);
    }

    // Inserts a copy of the entry at `of` at `position`.
    void insert_copy(int of, int position)
    {
        if (has_position(of))
            insert(position, T(at(of)));
    }

    void remove(int position)
    {
        if (!has_position(position))
            return;
        m_items.erase(m_items.begin() + position);
        m_selection.remove(position);
    }

    // As ListSelection::move; the entries between shift by one place.
    void move(int from, int to)
    {
        if (!has_position(from) || !has_position(to) || from == to)
            return;
        const auto first = m_items.begin();
        if (from < to)
            std::rotate(first + from, first + from + 1, first + to + 1);
        else
            std::rotate(first + to, first + from, first + from + 1);
        m_selection.move(from, to);
    }

    void clear() { assign({}); }

    void assign(std::vector<T> items)
    {
        m_items = std::move(items);
        m_selection.reset(static_cast<int>(m_items.size()));
    }

private:
    std::vector<T> m_items;
    ListSelection m_selection;
};

} // namespace sonette
