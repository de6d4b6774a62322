// TCrossword: construction, clearing, building the matrix and the area of a position.
#include "core/crossword.h"

#include <memory>
#include <new>

namespace {

constexpr std::int32_t colourRoom = 16;

// A row of count cells all holding cell, or nullptr when memory runs out.
TCellRow* NewRow(std::int16_t count, TCell cell) {
    std::unique_ptr<TCellRow> row(new (std::nothrow) TCellRow(count));
    if (!row || row->Capacity() < count) return nullptr;
    for (std::int16_t c = 0; c < count; ++c)
        if (row->Append(cell) == ivxFail) return nullptr;
    return row.release();
}

}  // namespace

TCrossword::TCrossword() : colours(new TColourTable(colourRoom)) {}

TCrossword::~TCrossword() {
    Clear();
    delete colours;
}

void TCrossword::Clear() {
    delete grid;  // owns its rows
    grid = nullptr;
    rows = 2;
    cols = 2;
    fixedRows = 1;
    fixedCols = 1;
    colours->Clear();
    colourCount = 0;
    isLoaded = 0;
    isModified = 0;
}

bool TCrossword::InitGrid(std::int16_t rowCount, std::int16_t colCount, std::int16_t fixedRowCount,
                          std::int16_t fixedColCount, const TColourTable* source) {
    if (source) {
        for (std::int32_t i = 0; i < source->Count(); ++i)
            if (colours->Append((*source)[i]) == ivxFail) {
                Clear();
                return false;
            }
        colourCount = static_cast<std::int16_t>(colours->Count());
    }
    const TCell undecided = static_cast<TCell>((*colours)[0]) & 0xFF;
    std::unique_ptr<TCellMatrix> matrix(new (std::nothrow) TCellMatrix(rowCount));
    if (!matrix || matrix->Capacity() < rowCount) {
        Clear();
        return false;
    }
    for (std::int16_t r = 0; r < rowCount; ++r) {
        TCellRow* row = NewRow(colCount, undecided);
        if (!row || matrix->Append(row) == ivxFail) {
            delete row;
            Clear();
            return false;
        }
    }
    grid = matrix.release();
    rows = rowCount;
    cols = colCount;
    fixedRows = fixedRowCount;
    fixedCols = fixedColCount;
    return true;
}

TAreaKind TCrossword::AreaOf(const TCellPos& pos) const {
    const bool clueRow = pos.row < fixedRows;
    const bool clueCol = pos.col < fixedCols;
    if (clueRow) return clueCol ? akCorner : akColumnClues;
    return clueCol ? akRowClues : akGrid;
}
