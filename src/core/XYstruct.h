#pragma once
// A board coordinate: row and column, compared by both.
#include <cstdint>

namespace Tessel {

struct XYstruct {
    int32_t RowId = 0;
    int32_t ColumnId = 0;
    constexpr XYstruct() = default;
    /// A cell at row `rowId`, column `columnId`.
    constexpr XYstruct(int32_t rowId, int32_t columnId) : RowId(rowId), ColumnId(columnId) {}
    constexpr bool operator==(const XYstruct&) const = default;
};

}  // namespace Tessel
