// The text from which a sample puzzle is made: header lines, colours and the picture.
//
//   ; Cat                 header lines, copied into the puzzle file as comments
//   ; by ...
//   undecided palegray    colour values, by number 0-15 or by name (these two are the defaults)
//   empty background
//   ink # neutral         an ink: the character that draws it and its colour (default "#" neutral)
//   ink r red
//   ..##..                the picture: "." empty, an ink character inked; all rows of one width
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/puzzle_picture.h"

struct TPuzzleSource {
    std::vector<std::string> header;
    std::vector<std::int16_t> colours;  // undecided, empty, then the inks in their order
    TPicture picture;                   // colour positions into colours
};

// False, with the line and what is wrong with it, for text that is no puzzle source.
bool ParsePuzzleSource(const std::string& text, TPuzzleSource& source, std::string& error);

// The clues of the source's picture, each cell allowed the empty colour and the inks.
TPuzzleLines LinesOfSource(const TPuzzleSource& source);
