// The puzzle file (.gdr): TCrossword's LoadFile and SaveFile over the INI file class.
#include <algorithm>
#include <memory>
#include <vector>

#include "core/crossword.h"
#include "core/error_report.h"
#include "core/puzzle_format.h"
#include "lib/ini_file.h"

using namespace puzzle_format;

namespace {

std::int16_t ReadShort(TvxIniFile& ini, const std::string& section, const std::string& key) {
    return static_cast<std::int16_t>(ini.GetInt(section, key, 0));
}

bool SizesUsable(std::int16_t rows, std::int16_t cols, std::int16_t fixedRows, std::int16_t fixedCols) {
    return fixedRows > 0 && fixedCols > 0 && fixedRows < rows && fixedCols < cols &&
           std::int32_t{rows} * cols <= maxCells;
}

}  // namespace

bool TCrossword::LoadFile(const std::string& name, int flags) {
    try {
        auto ini = std::make_unique<TvxIniFile>(name);
        Clear();
        const bool loaded = ReadPuzzle(*ini, flags);
        ini->Release();
        if (!loaded) {
            Clear();
            return false;
        }
        isModified = 0;
        return true;
    } catch (const TIniError& text) {
        Clear();
        ReportError(text);
        return false;
    }
}

bool TCrossword::ReadPuzzle(TvxIniFile& ini, int flags) {
    cwType = ReadShort(ini, mainSection, typeKey);
    rows = ReadShort(ini, mainSection, rowsKey);
    cols = ReadShort(ini, mainSection, colsKey);
    fixedRows = ReadShort(ini, mainSection, fixedRowsKey);
    fixedCols = ReadShort(ini, mainSection, fixedColsKey);
    isSolved = static_cast<std::uint16_t>(ini.GetInt(mainSection, solvedKey, 0));
    if (!SizesUsable(rows, cols, fixedRows, fixedCols)) return false;

    colourCount = ReadShort(ini, colourSection, colourCountKey);
    if (colourCount < 2 || colourCount > maxColours) return false;
    for (std::int16_t i = 0; i < colourCount; ++i) {
        const std::int16_t colour = ReadShort(ini, colourSection, ColourKey(i));
        if (colour < 0 || colour > maxColourValue || colours->Append(colour) == ivxFail) return false;
    }

    const std::string& cellSection = (flags & lfResult) ? resultSection : gridSection;
    if ((flags & lfResult) && !ini.SectionExists(resultSection)) return false;
    if ((flags & lfGrid) && !ini.SectionExists(gridSection)) return false;
    if (flags & lfHeaderOnly) return true;

    if (!InitGrid(rows, cols, fixedRows, fixedCols)) return false;
    // The colour of every position a file may name; one outside the table reads as undecided
    // without a mark.
    TCell colourOf[256];
    TCell markMask[256];
    for (int pos = 0; pos < 256; ++pos) {
        const bool known = pos < colourCount;
        colourOf[pos] = static_cast<TCell>((*colours)[known ? pos : 0]) & 0xFF;
        markMask[pos] = known ? 0xFF00 : 0;
    }
    std::vector<std::uint8_t> buffer(cellBytes * static_cast<std::size_t>(cols));
    for (std::int16_t r = 0; r < rows; ++r) {
        // A row value of the wrong length leaves the buffer alone: it then reads as undecided.
        std::fill(buffer.begin(), buffer.end(), 0);
        ini.GetBinary(cellSection, RowKey(r), buffer.data(), static_cast<std::uint32_t>(buffer.size()));
        TCell* row = &At(r, 0);
        const std::uint8_t* bytes = buffer.data();
        for (std::int16_t c = 0; c < cols; ++c, bytes += cellBytes) {
            const std::uint8_t pos = bytes[0];
            row[c] = colourOf[pos] | ((TCell{bytes[1]} << 8) & markMask[pos]) |
                     (TCell{bytes[2]} << 16) | (TCell{bytes[3]} << 24);
        }
    }
    return true;
}

bool TCrossword::SaveFile(const std::string& name, int asGrid) {
    try {
        auto ini = std::make_unique<TvxIniFile>(name);
        if (ini->IsReadOnly()) {
            ini->Release();
            return false;
        }
        WritePuzzle(*ini, asGrid);
        ini->Release();
        isModified = 0;
        return true;
    } catch (const TIniError& text) {
        ReportError(text);
        return false;
    }
}

void TCrossword::WritePuzzle(TvxIniFile& ini, int asGrid) {
    ini.SetInt(mainSection, typeKey, cwType);
    ini.SetInt(mainSection, rowsKey, rows);
    ini.SetInt(mainSection, colsKey, cols);
    ini.SetInt(mainSection, fixedRowsKey, fixedRows);
    ini.SetInt(mainSection, fixedColsKey, fixedCols);
    ini.SetInt(mainSection, solvedKey, static_cast<std::int16_t>(isSolved));

    ini.SetInt(colourSection, colourCountKey, colours->Count());
    for (std::int32_t i = 0; i < colours->Count(); ++i) ini.SetInt(colourSection, ColourKey(i), (*colours)[i]);

    // ColourPos of every colour value a cell can hold, found once instead of once a cell.
    std::uint8_t positionOf[256];
    for (int colour = 0; colour < 256; ++colour)
        positionOf[colour] = static_cast<std::uint8_t>(ColourPos(static_cast<std::int16_t>(colour)));
    const TCell emptyColour = static_cast<TCell>((*colours)[emptyPosition]) & 0xFF;

    const std::string& cellSection = asGrid ? gridSection : resultSection;
    std::vector<std::uint8_t> buffer(cellBytes * static_cast<std::size_t>(cols));
    for (std::int16_t r = 0; r < rows; ++r) {
        TCell* row = &At(r, 0);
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
        ini.SetBinary(cellSection, RowKey(r), buffer.data(), static_cast<std::uint32_t>(buffer.size()));
    }
}
