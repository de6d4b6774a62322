// The new-puzzle dialog's decisions: the spin ranges, the colour count it shows and the
// validation of its fields in order, which gives the sizes and the colour table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr std::int32_t minGridSize = 1;
constexpr std::int32_t maxGridSize = 200;
constexpr std::int32_t minClueBand = 1;
constexpr std::int32_t maxClueBand = 100;

// Which field the dialog puts the focus on when it stays open.
enum TNewPuzzleField {
    nfNone,
    nfGridRows,
    nfClueRows,
    nfGridCols,
    nfClueCols,
    nfUndecided,
    nfEmpty,
    nfInks,
};

// A spin button's answer: whether it holds a valid value, and the value.
struct TSpinValue {
    bool valid = false;
    std::int32_t value = 0;
};

// The dialog's fields; colours are palette indices, -1 for no selection.
struct TNewPuzzleFields {
    TSpinValue gridRows, clueRows, gridCols, clueCols;
    std::int32_t undecided = -1;
    std::int32_t empty = -1;
    std::vector<std::int32_t> inks;  // selected, in list order
};

struct TNewPuzzleVerdict {
    bool accepted = false;
    std::int32_t message = 0;  // language string to show, or 0
    TNewPuzzleField focus = nfNone;
    std::int16_t rows = 0, cols = 0, fixedRows = 0, fixedCols = 0;  // totals and clue bands
    std::vector<std::int16_t> colours;                                // undecided, empty, inks
};

TNewPuzzleVerdict ValidateNewPuzzle(const TNewPuzzleFields& fields);

// The colours of the puzzle other than the undecided one: the empty colour and every ink that
// is neither the empty nor the undecided colour.
std::int32_t NewPuzzleColourCount(const TNewPuzzleFields& fields);

// The count label's text: "<label>: <count>".
std::string ColourCountText(const std::string& label, std::int32_t count);
