// ConvertPuzzleFile: converts one EJP or .non file and says how it went.
#pragma once

#include <string>

#include "conv/puzzle_clues.h"

// Reads the file at inputPath into clues, as a .non file when its name ends in ".non" (in any
// case) and as an EJP file otherwise, and writes the puzzle file at outputPath. Returns the
// text that ends the file's report line: "Done.\n" or what went wrong.
std::string ConvertPuzzleFile(const std::string& inputPath, const std::string& outputPath,
                           TPuzzleClues& clues);
