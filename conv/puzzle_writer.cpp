// WritePuzzleFile: the "Main", "Colour" and "Grid" keys of a converted puzzle.
#include "conv/puzzle_writer.h"

#include <cstdint>
#include <vector>

#include "conv/puzzle_row.h"
#include "lib/ini_file.h"

void WritePuzzleFile(const std::string& path, const TEjpClues& clues) {
    const std::int32_t rows = clues.Rows();
    const std::int32_t cols = clues.Cols();
    TvxIniFile ini(path);

    const std::string main = "Main";
    ini.SetInt(main, "cwType", 0);
    ini.SetInt(main, "rows", rows);
    ini.SetInt(main, "cols", cols);
    ini.SetInt(main, "fixedRows", clues.longestColumn);
    ini.SetInt(main, "fixedCols", clues.longestRow);
    ini.SetInt(main, "isSolved", 0);

    const std::string colour = "Colour";
    ini.SetInt(colour, "Colours", 3);
    ini.SetInt(colour, "Colour0", 15);  // undecided: pale grey
    ini.SetInt(colour, "Colour1", 0);   // empty: background
    ini.SetInt(colour, "Colour2", 7);   // ink: neutral

    const std::string grid = "Grid";
    std::vector<std::uint8_t> row(static_cast<std::size_t>(cols) * 4);
    for (std::int32_t r = 0; r < rows; ++r) {
        FillPuzzleRow(clues, r, row);
        ini.SetBinary(grid, "Row" + std::to_string(r), row.data(),
                      static_cast<std::uint32_t>(row.size()));
    }
    ini.Release();
}
