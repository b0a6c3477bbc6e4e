// A list of entries with one selection: the list box of the product.
//
// Invariants, which the list commands rely on:
// - inserting at or before the selected position moves the selection down by one;
// - removing before the selected position moves the selection up by one;
// - removing the selected entry leaves no selection (-1);
// - inserting or removing after the selected position leaves it unchanged;
// - setting the selection does nothing else.
// Positions out of range are ignored: nothing changes.
#pragma once

#include <utility>
#include <vector>

namespace sonette {

template <typename T>
class SelectableList {
public:
    int count() const { return static_cast<int>(m_items.size()); }
    bool is_empty() const { return m_items.empty(); }
    // -1 when nothing is selected.
    int selection() const { return m_selection; }
    bool has_position(int position) const { return position >= 0 && position < count(); }

    const T& at(int position) const { return m_items[static_cast<std::size_t>(position)]; }
    const std::vector<T>& items() const { return m_items; }

    // Any value outside the list means no selection.
    void set_selection(int position) { m_selection = has_position(position) ? position : -1; }

    void append(T item) { m_items.push_back(std::move(item)); }

    void insert(int position, T item)
    {
        if (position < 0 || position > count())
            return;
        m_items.insert(m_items.begin() + position, std::move(item));
        if (m_selection >= 0 && position <= m_selection)
            ++m_selection;
    }

    void remove(int position)
    {
        if (!has_position(position))
            return;
        m_items.erase(m_items.begin() + position);
        if (position == m_selection)
            m_selection = -1;
        else if (position < m_selection)
            --m_selection;
    }

    void clear()
    {
        m_items.clear();
        m_selection = -1;
    }

    // Replaces the whole content at once (a load): no selection afterwards.
    void assign(std::vector<T> items)
    {
        m_items = std::move(items);
        m_selection = -1;
    }

private:
    std::vector<T> m_items;
    int m_selection = -1;
};

} // namespace sonette
