// ConvertEjpFile: converts one EJP file and says how it went.
#pragma once

#include <string>

#include "conv/ejp_clues.h"

// Reads the EJP file at inputPath into clues and writes the puzzle file at outputPath.
// Returns the text that ends the file's report line: "Done.\n" or what went wrong.
std::string ConvertEjpFile(const std::string& inputPath, const std::string& outputPath,
                           TEjpClues& clues);
