// The puzzle file (.gdr): TCrossword's LoadFile and SaveFile over the INI file class.
#include <algorithm>
#include <memory>
#include <vector>

#include "core/crossword.h"
#include "core/error_report.h"
#include "lib/ini_file.h"

namespace {

const std::string mainSection = "Main";
const std::string colourSection = "Colour";
const std::string gridSection = "Grid";
const std::string resultSection = "Result";

// Limits of what the model and the program can hold: the colour commands have room for 16
// colours, colour values index a 16-entry palette, and the matrix size bounds the memory.
constexpr std::int16_t maxColours = 16;
constexpr std::int16_t maxColourValue = 15;
constexpr std::int32_t maxCells = 1000000;

// A cell on file: colour position, mark, number low byte, number high byte.
constexpr std::size_t cellBytes = 4;

std::string Numbered(const char* word, int number) { return word + std::to_string(number); }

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
    cwType = ReadShort(ini, mainSection, "cwType");
    rows = ReadShort(ini, mainSection, "rows");
    cols = ReadShort(ini, mainSection, "cols");
    fixedRows = ReadShort(ini, mainSection, "fixedRows");
    fixedCols = ReadShort(ini, mainSection, "fixedCols");
    isSolved = static_cast<std::uint16_t>(ini.GetInt(mainSection, "isSolved", 0));
    if (!SizesUsable(rows, cols, fixedRows, fixedCols)) return false;

    colourCount = ReadShort(ini, colourSection, "Colours");
    if (colourCount < 2 || colourCount > maxColours) return false;
    for (std::int16_t i = 0; i < colourCount; ++i) {
        const std::int16_t colour = ReadShort(ini, colourSection, Numbered("Colour", i));
        if (colour < 0 || colour > maxColourValue || colours->Append(colour) == ivxFail) return false;
    }

    const std::string& cellSection = (flags & lfResult) ? resultSection : gridSection;
    if ((flags & lfResult) && !ini.SectionExists(resultSection)) return false;
    if ((flags & lfGrid) && !ini.SectionExists(gridSection)) return false;
    if (flags & lfHeaderOnly) return true;

    if (!InitGrid(rows, cols, fixedRows, fixedCols)) return false;
    std::vector<std::uint8_t> buffer(cellBytes * static_cast<std::size_t>(cols));
    for (std::int16_t r = 0; r < rows; ++r) {
        // A row value of the wrong length leaves the buffer alone: it then reads as undecided.
        std::fill(buffer.begin(), buffer.end(), 0);
        ini.GetBinary(cellSection, Numbered("Row", r), buffer.data(),
                      static_cast<std::uint32_t>(buffer.size()));
        TCellRow& row = *grid->At(r);
        for (std::int16_t c = 0; c < cols; ++c) {
            const std::uint8_t* bytes = &buffer[cellBytes * static_cast<std::size_t>(c)];
            std::uint8_t pos = bytes[0];
            std::uint8_t mark = bytes[1];
            if (pos >= colourCount) pos = mark = 0;
            const TCell colour = static_cast<TCell>((*colours)[pos]) & 0xFF;
            const TCell number = TCell{bytes[2]} | (TCell{bytes[3]} << 8);
            row[c] = colour | (TCell{mark} << 8) | (number << 16);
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
    ini.SetInt(mainSection, "cwType", cwType);
    ini.SetInt(mainSection, "rows", rows);
    ini.SetInt(mainSection, "cols", cols);
    ini.SetInt(mainSection, "fixedRows", fixedRows);
    ini.SetInt(mainSection, "fixedCols", fixedCols);
    ini.SetInt(mainSection, "isSolved", static_cast<std::int16_t>(isSolved));

    ini.SetInt(colourSection, "Colours", colours->Count());
    for (std::int32_t i = 0; i < colours->Count(); ++i)
        ini.SetInt(colourSection, Numbered("Colour", i), (*colours)[i]);

    const std::string& cellSection = asGrid ? gridSection : resultSection;
    std::vector<std::uint8_t> buffer(cellBytes * static_cast<std::size_t>(cols));
    for (std::int16_t r = 0; r < rows; ++r) {
        for (std::int16_t c = 0; c < cols; ++c) {
            const TAreaKind area = AreaOf(TCellPos(r, c));
            // A clue cell without a number always carries the empty colour.
            if (cwType == 0 && (area == akColumnClues || area == akRowClues) && GetNumber(r, c) == 0)
                SetColour(r, c, (*colours)[1]);
            const std::uint16_t number = static_cast<std::uint16_t>(GetNumber(r, c));
            std::uint8_t* bytes = &buffer[cellBytes * static_cast<std::size_t>(c)];
            bytes[0] = static_cast<std::uint8_t>(ColourPos(GetColour(r, c)));
            bytes[1] = GetMark(r, c);
            bytes[2] = static_cast<std::uint8_t>(number & 0xFF);
            bytes[3] = static_cast<std::uint8_t>(number >> 8);
        }
        ini.SetBinary(cellSection, Numbered("Row", r), buffer.data(),
                      static_cast<std::uint32_t>(buffer.size()));
    }
}
