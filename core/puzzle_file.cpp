// The puzzle file (.gdr): TCrossword's LoadFile and SaveFile over the INI file class.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "core/crossword.h"
#include "core/error_report.h"
#include "core/file_cells.h"
#include "core/puzzle_format.h"
#include "lib/ini_file.h"
#include "lib/ini_value.h"
#include "pm/dos/work_bands.h"
#include "pm/dos/pmdos.h"

using namespace puzzle_format;

namespace {

// A number of the file's header: a missing key gives fallback, a value that is not exactly a
// decimal number within low..high makes the file unreadable (a 16-bit field never takes a
// number modulo 65536, "6abc" is not 6).
bool ReadField(TvxIniFile& ini, const std::string& section, const std::string& key, std::int32_t low,
               std::int32_t high, std::optional<std::int32_t> fallback, std::int32_t& out) {
    if (ini.FindKey(section, key, false) < 0) {
        if (!fallback) return false;
        out = *fallback;
        return true;
    }
    return ParseIniExactInteger(ini.GetString(section, key, {}), out) && out >= low && out <= high;
}

constexpr std::int32_t shortMin = INT16_MIN;
constexpr std::int32_t shortMax = INT16_MAX;

bool ReadShort(TvxIniFile& ini, const std::string& section, const std::string& key, std::int16_t& out) {
    std::int32_t value = 0;
    if (!ReadField(ini, section, key, shortMin, shortMax, 0, value)) return false;
    out = static_cast<std::int16_t>(value);
    return true;
}

bool SizesUsable(std::int16_t rows, std::int16_t cols, std::int16_t fixedRows, std::int16_t fixedCols) {
    return fixedRows > 0 && fixedCols > 0 && fixedRows < rows && fixedCols < cols &&
           std::int32_t{rows} * cols <= maxCells;
}

}  // namespace

bool TCrossword::LoadFile(const std::string& name, int flags) {
    const bool whole = (flags & lfHeaderOnly) == 0;
    // Taken before the file is read: a file swapped in between then differs at the next save,
    // which asks instead of merging into it.
    const TFileIdentity identity = QueryFileIdentity(name);
    // Refused before a byte is read: no puzzle is that large, and reading it would take long.
    if (identity.examined && identity.size > maxFileBytes) {
        Clear();
        ReportError(name + ": the file is larger than any puzzle (" + std::to_string(maxFileBytes >> 20) +
                    " MiB).");
        return false;
    }
    if (whole) DosRemoveAbandonedReplacements(name.c_str());
    try {
        auto ini = std::make_unique<TvxIniFile>(name, inFileLines, maxFileBytes);
        const bool loaded = LoadFrom(*ini, flags);
        ini->Release();
        if (loaded && whole) fileIdentity = identity;
        return loaded;
    } catch (const TIniError& text) {
        Clear();
        ReportError(text);
        return false;
    } catch (const std::bad_alloc&) {
        Clear();
        return false;
    }
}

bool TCrossword::LoadFrom(TvxIniFile& ini, int flags) {
    try {
        Clear();
        if (!ReadPuzzle(ini, flags)) {
            Clear();
            return false;
        }
        isModified = 0;
        return true;
    } catch (const std::bad_alloc&) {
        Clear();
        return false;
    }
}

bool TCrossword::ReadPuzzle(TvxIniFile& ini, int flags) {
    // One read of the file tells which it holds.
    if (flags & lfGameIfAny) flags = (flags & ~lfGameIfAny) | (ini.SectionExists(resultSection) ? lfResult : lfGrid);
    std::int32_t solved = 0;
    if (!ReadShort(ini, mainSection, typeKey, cwType) || !ReadShort(ini, mainSection, rowsKey, rows) ||
        !ReadShort(ini, mainSection, colsKey, cols) || !ReadShort(ini, mainSection, fixedRowsKey, fixedRows) ||
        !ReadShort(ini, mainSection, fixedColsKey, fixedCols) ||
        !ReadField(ini, mainSection, solvedKey, 0, UINT16_MAX, 0, solved))
        return false;
    isSolved = static_cast<std::uint16_t>(solved);
    if (!SizesUsable(rows, cols, fixedRows, fixedCols)) return false;

    if (!ReadShort(ini, colourSection, colourCountKey, colourCount)) return false;
    if (colourCount < 2 || colourCount > maxColours) return false;
    for (std::int16_t i = 0; i < colourCount; ++i) {
        // Every position of the table must be there: a missing one is no colour at all.
        std::int32_t colour = 0;
        if (!ReadField(ini, colourSection, ColourKey(i), 0, maxColourValue, std::nullopt, colour) ||
            colours->Append(static_cast<std::int16_t>(colour)) == ivxFail)
            return false;
    }

    const std::string& cellSection = (flags & lfResult) ? resultSection : gridSection;
    if ((flags & lfResult) && !ini.SectionExists(resultSection)) return false;
    if ((flags & lfGrid) && !ini.SectionExists(gridSection)) return false;
    if (flags & lfHeaderOnly) return true;

    std::int32_t seconds = 0;
    if ((flags & lfResult) && !ReadField(ini, resultSection, playTimeKey, 0, INT32_MAX, 0, seconds)) return false;
    if (!AllocateMatrix(rows, cols, fixedRows, fixedCols, false)) return false;
    playSeconds = seconds;
    ReadMatrix(ini, cellSection, cells.get());
    KeepAuthorGrid(ini, flags);
    return true;
}

void TCrossword::ReadMatrix(TvxIniFile& ini, const std::string& section, TCell* matrix) const {
    static_assert(cellBytes == sizeof(TCell), "a cell's bytes are read as one word");
    std::int16_t colourValues[maxColours];
    for (std::int16_t pos = 0; pos < colourCount; ++pos) colourValues[pos] = (*colours)[pos];
    const TFileCells fileCells(colourValues, colourCount);
    // Found first, in one pass over the section, as a lookup of each row would find them (the
    // first line of a name counts): the file object is for one thread.
    std::vector<std::string_view> values(static_cast<std::size_t>(rows));
    std::vector<std::uint8_t> found(values.size());
    ini.ForEachLine(section, [&](std::string_view name, std::string_view value) {
        const int r = RowOfKey(name);
        if (r < 0 || r >= rows || found[static_cast<std::size_t>(r)]) return;
        found[static_cast<std::size_t>(r)] = 1;
        values[static_cast<std::size_t>(r)] = value;
    });
    const auto width = static_cast<std::size_t>(cols);
    const auto rowBytes = static_cast<std::uint32_t>(width * cellBytes);
    constexpr std::size_t cellsPerBand = std::size_t{1} << 17;
    const std::int32_t bands = BandCount(static_cast<std::size_t>(rows) * width, cellsPerBand);
    ForBands(rows, bands, [&](std::int32_t, std::int64_t from, std::int64_t until) {
        for (std::int64_t r = from; r < until; ++r) {
            // The file's bytes land in the row itself, then become cells in place. A missing
            // row, or one of the wrong length, reads as undecided.
            TCell* row = matrix + static_cast<std::size_t>(r) * stride;
            const auto i = static_cast<std::size_t>(r);
            if (!found[i] || !DecodeIniBinary(values[i], row, rowBytes)) std::fill_n(row, width, TCell{0});
            fileCells.ToGameCells(row, width);
        }
    });
}

void TCrossword::KeepAuthorGrid(TvxIniFile& ini, int flags) {
    const std::size_t count = static_cast<std::size_t>(rows) * stride;
    if ((flags & lfResult) == 0) {
        authorGridIsCells = true;
    } else if (ini.SectionExists(gridSection)) {
        authorGrid.resize(count);
        ReadMatrix(ini, gridSection, authorGrid.data());
    }
}

bool TCrossword::SaveFile(const std::string& name, int asGrid) {
    try {
        auto ini = std::make_unique<TvxIniFile>(name, inFileLines, maxFileBytes);
        if (ini->IsReadOnly()) {
            ini->Release();
            return false;
        }
        WritePuzzle(*ini, asGrid);
        ini->Release();
        Saved(name, asGrid);
        return true;
    } catch (const TIniError& text) {
        ReportError(text);
        return false;
    }
}

bool TCrossword::SaveWholeFile(const std::string& name, int asGrid, bool throughLinks) {
    try {
        auto ini = std::make_unique<TvxIniFile>(name, throughLinks ? inFreshThroughLinks : inFreshOverLinks, maxFileBytes);
        if (ini->IsReadOnly()) {
            ini->Release();
            return false;
        }
        WriteHeader(*ini);
        if (asGrid) {
            WriteMatrix(*ini, gridSection, cells.get());
        } else {
            std::vector<TCell> grid = AuthorGridOrDerived();
            WriteMatrix(*ini, gridSection, grid.data());
            authorGrid = std::move(grid);
            authorGridIsCells = false;
            WriteGame(*ini);
        }
        ini->Release();
        Saved(name, asGrid);
        return true;
    } catch (const TIniError& text) {
        ReportError(text);
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void TCrossword::WritePuzzle(TvxIniFile& ini, int asGrid) {
    WriteHeader(ini);
    if (asGrid)
        WriteMatrix(ini, gridSection, cells.get());
    else
        WriteGame(ini);
}

TSaveChoice TCrossword::SaveChoice(const std::string& name) const {
    return ChooseSave(fileIdentity, QueryFileIdentity(name));
}

void TCrossword::Saved(const std::string& name, int asGrid) {
    isModified = 0;
    if (asGrid) {
        authorGrid = {};
        authorGridIsCells = true;
    }
    fileIdentity = QueryFileIdentity(name);
    DosRemoveAbandonedReplacements(name.c_str());
}

bool TCrossword::CopyAsAuthored(const TCrossword& source) {
    if (!CopyPuzzle(source)) return false;
    if (source.authorGridIsCells) return true;
    const std::vector<TCell> grid = source.AuthorGridOrDerived();
    std::copy_n(grid.data(), static_cast<std::size_t>(rows) * stride, cells.get());
    return true;
}

void TCrossword::KeepCellsAsAuthorGrid() {
    authorGridIsCells = false;
    try {
        authorGrid.assign(cells.get(), cells.get() + static_cast<std::size_t>(rows) * stride);
    } catch (const std::bad_alloc&) {
        // Without memory for it the puzzle is kept as a file without a grid would be.
        authorGrid = {};
    }
}

std::vector<TCell> TCrossword::AuthorGridOrDerived() const {
    const std::size_t count = static_cast<std::size_t>(rows) * stride;
    if (authorGridIsCells) return std::vector<TCell>(cells.get(), cells.get() + count);
    return authorGrid.size() == count ? authorGrid : DerivedAuthorGrid();
}

// Without the author's grid, the clue bands are the author's (a player only circles clues)
// and the picture is undecided.
std::vector<TCell> TCrossword::DerivedAuthorGrid() const {
    std::vector<TCell> grid(cells.get(), cells.get() + static_cast<std::size_t>(rows) * stride);
    const TCell undecided = static_cast<TCell>((*colours)[undecidedPosition]) & 0xFF;
    for (std::int16_t r = 0; r < rows; ++r)
        for (std::int16_t c = 0; c < cols; ++c) {
            TCell& cell = grid[static_cast<std::size_t>(r) * stride + static_cast<std::size_t>(c)];
            if (r >= fixedRows && c >= fixedCols)
                cell = undecided;
            else
                cell &= ~TCell{0xFF00};
        }
    return grid;
}

void TCrossword::WriteGame(TvxIniFile& ini) {
    WriteMatrix(ini, resultSection, cells.get());
    ini.SetInt(resultSection, playTimeKey, playSeconds);
}

void TCrossword::WriteHeader(TvxIniFile& ini) const {
    ini.SetInt(mainSection, typeKey, cwType);
    ini.SetInt(mainSection, rowsKey, rows);
    ini.SetInt(mainSection, colsKey, cols);
    ini.SetInt(mainSection, fixedRowsKey, fixedRows);
    ini.SetInt(mainSection, fixedColsKey, fixedCols);
    ini.SetInt(mainSection, solvedKey, static_cast<std::int16_t>(isSolved));

    ini.SetInt(colourSection, colourCountKey, colours->Count());
    for (std::int32_t i = 0; i < colours->Count(); ++i) ini.SetInt(colourSection, ColourKey(i), (*colours)[i]);
}

void TCrossword::WriteMatrix(TvxIniFile& ini, const std::string& section, TCell* matrix) {
    // ColourPos of every colour value a cell can hold, found once instead of once a cell.
    std::uint8_t positionOf[256];
    for (int colour = 0; colour < 256; ++colour)
        positionOf[colour] = static_cast<std::uint8_t>(ColourPos(static_cast<std::int16_t>(colour)));
    const TCell emptyColour = static_cast<TCell>((*colours)[emptyPosition]) & 0xFF;

    std::vector<std::uint8_t> buffer(cellBytes * static_cast<std::size_t>(cols));
    for (std::int16_t r = 0; r < rows; ++r) {
        TCell* row = matrix + static_cast<std::size_t>(r) * stride;
        std::uint8_t* bytes = buffer.data();
        for (std::int16_t c = 0; c < cols; ++c, bytes += cellBytes) {
            TCell cell = row[c];
            // A clue cell without a number always carries the empty colour.
            const bool clueBand = (r < fixedRows) != (c < fixedCols);
            if (cwType == 0 && clueBand && (cell >> 16) == 0) {
                cell = (cell & ~TCell{0xFF}) | emptyColour;
                row[c] = cell;
                isModified = 1;
            }
            bytes[0] = positionOf[cell & 0xFF];
            bytes[1] = static_cast<std::uint8_t>(cell >> 8);
            bytes[2] = static_cast<std::uint8_t>(cell >> 16);
            bytes[3] = static_cast<std::uint8_t>(cell >> 24);
        }
        ini.SetBinary(section, RowKey(r), buffer.data(), static_cast<std::uint32_t>(buffer.size()));
    }
}
