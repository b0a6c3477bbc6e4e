// A NameListSource made of three functions, for the editor's views of lists
// that live elsewhere (the entries, the log, the add window's files, the move
// window's targets).
#pragma once

#include "shared/name_list_model.h"

#include <functional>
#include <utility>

namespace sonette {

class RowSource final : public NameListSource {
public:
    // is_selected may be empty: no row is ever selected.
    RowSource(std::function<int()> count, std::function<QString(int row)> text,
              std::function<bool(int row)> is_selected = {})
        : m_count(std::move(count)), m_text(std::move(text)), m_is_selected(std::move(is_selected))
    {
    }

    int row_count() const override { return m_count(); }
    QString row_text(int row) const override { return m_text(row); }
    bool is_row_selected(int row) const override { return m_is_selected && m_is_selected(row); }

private:
    std::function<int()> m_count;
    std::function<QString(int)> m_text;
    std::function<bool(int)> m_is_selected;
};

} // namespace sonette
