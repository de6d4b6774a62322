// The frame's title and the status line.
#pragma once

#include <string>

class TCellsWnd;
class TCrossword;

// "Gridora", and for a loaded puzzle its file name (" Untitle" without one) and its grid sizes
// and ink colour count: "Gridora /p/cat.gdr: (18x22x1)".
std::string titleText(const TCrossword& puzzle, const std::string& puzzleFile);
// Sets the title of the frame (the desktop's child with id 49).
void updateTitle(const TCellsWnd& cells);

// The whole status line becomes text.
void setStatusText(const std::string& text);
