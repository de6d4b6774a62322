// Tests of the new-puzzle validation: each field in order with its message and focus, the
// clue band limits, the colour table and the colour count.
#include "core/new_puzzle_rules.h"

#include <gtest/gtest.h>

namespace {

TSpinValue Spin(std::int32_t value) {
    return {true, value};
}
const TSpinValue invalid{false, 0};

// The dialog as it opens: 2 x 2 grid, one clue row and column, undecided 15, empty 0, no ink.
TNewPuzzleFields Initial() {
    TNewPuzzleFields f;
    f.gridRows = Spin(2);
    f.clueRows = Spin(1);
    f.gridCols = Spin(2);
    f.clueCols = Spin(1);
    f.undecided = 15;
    f.empty = 0;
    return f;
}

TNewPuzzleFields WithInks(TNewPuzzleFields f, std::vector<std::int32_t> inks) {
    f.inks = std::move(inks);
    return f;
}

struct TRefusal {
    const char* name;
    TNewPuzzleFields fields;
    std::int32_t message;
    TNewPuzzleField focus;
};

TNewPuzzleFields Changed(void (*change)(TNewPuzzleFields&)) {
    TNewPuzzleFields f = WithInks(Initial(), {7});
    change(f);
    return f;
}

const TRefusal refusals[] = {
    {"unchanged: no ink", Initial(), 144, nfInks},
    {"grid rows invalid", Changed([](TNewPuzzleFields& f) { f.gridRows = invalid; }), 140, nfGridRows},
    {"grid rows 0", Changed([](TNewPuzzleFields& f) { f.gridRows = Spin(0); }), 140, nfGridRows},
    {"grid rows 201", Changed([](TNewPuzzleFields& f) { f.gridRows = Spin(201); }), 140, nfGridRows},
    {"clue rows invalid", Changed([](TNewPuzzleFields& f) { f.clueRows = invalid; }), 141, nfClueRows},
    {"clue rows 0", Changed([](TNewPuzzleFields& f) { f.clueRows = Spin(0); }), 141, nfClueRows},
    {"clue rows above half of 4", Changed([](TNewPuzzleFields& f) {
         f.gridRows = Spin(4);
         f.clueRows = Spin(3);
     }),
     141, nfClueRows},
    {"clue rows above half of 5", Changed([](TNewPuzzleFields& f) {
         f.gridRows = Spin(5);
         f.clueRows = Spin(4);
     }),
     141, nfClueRows},
    {"grid columns invalid", Changed([](TNewPuzzleFields& f) { f.gridCols = invalid; }), 142, nfGridCols},
    {"clue columns invalid", Changed([](TNewPuzzleFields& f) { f.clueCols = invalid; }), 143, nfClueCols},
    {"clue columns above half of 2", Changed([](TNewPuzzleFields& f) { f.clueCols = Spin(2); }), 143, nfClueCols},
    {"clue columns 101", Changed([](TNewPuzzleFields& f) {
         f.gridCols = Spin(200);
         f.clueCols = Spin(101);
     }),
     143, nfClueCols},
    // Rows come before columns, sizes before colours.
    {"rows before columns", Changed([](TNewPuzzleFields& f) {
         f.clueRows = invalid;
         f.gridCols = invalid;
     }),
     141, nfClueRows},
    {"sizes before colours", Changed([](TNewPuzzleFields& f) {
         f.clueCols = invalid;
         f.inks.clear();
     }),
     143, nfClueCols},
    {"no undecided colour", Changed([](TNewPuzzleFields& f) { f.undecided = -1; }), 0, nfUndecided},
    {"no empty colour", Changed([](TNewPuzzleFields& f) { f.empty = -1; }), 0, nfEmpty},
    {"empty colour as the only ink", Changed([](TNewPuzzleFields& f) { f.inks = {0}; }), 144, nfInks},
    {"undecided colour as the only ink", Changed([](TNewPuzzleFields& f) { f.inks = {15}; }), 144, nfInks},
    {"one colour for undecided and empty", Changed([](TNewPuzzleFields& f) { f.empty = 15; }), 144, nfEmpty},
};

void PrintTo(const TRefusal& r, std::ostream* os) {
    *os << r.name;
}

class NewPuzzleRefusals : public testing::TestWithParam<TRefusal> {};

TEST_P(NewPuzzleRefusals, MessageAndFocus) {
    const TRefusal& r = GetParam();
    const TNewPuzzleVerdict v = ValidateNewPuzzle(r.fields);
    EXPECT_FALSE(v.accepted);
    EXPECT_EQ(v.message, r.message);
    EXPECT_EQ(v.focus, r.focus);
}

INSTANTIATE_TEST_SUITE_P(Fields, NewPuzzleRefusals, testing::ValuesIn(refusals));

TEST(NewPuzzleRules, SmallestPuzzle) {
    const TNewPuzzleVerdict v = ValidateNewPuzzle(WithInks(Initial(), {7}));
    ASSERT_TRUE(v.accepted);
    EXPECT_EQ(v.message, 0);
    EXPECT_EQ(v.rows, 3);
    EXPECT_EQ(v.cols, 3);
    EXPECT_EQ(v.fixedRows, 1);
    EXPECT_EQ(v.fixedCols, 1);
    EXPECT_EQ(v.colours, (std::vector<std::int16_t>{15, 0, 7}));
}

TEST(NewPuzzleRules, ClueBandsUpToHalfTheGridRoundedUp) {
    struct {
        std::int32_t grid, clues;
        bool accepted;
    } const cases[] = {{5, 3, true}, {4, 2, true}, {1, 1, true}, {200, 100, true}, {3, 2, true}, {3, 3, false}};
    for (const auto& c : cases) {
        TNewPuzzleFields rows = WithInks(Initial(), {7});
        rows.gridRows = Spin(c.grid);
        rows.clueRows = Spin(c.clues);
        EXPECT_EQ(ValidateNewPuzzle(rows).accepted, c.accepted) << "rows " << c.grid << "/" << c.clues;
        TNewPuzzleFields cols = WithInks(Initial(), {7});
        cols.gridCols = Spin(c.grid);
        cols.clueCols = Spin(c.clues);
        EXPECT_EQ(ValidateNewPuzzle(cols).accepted, c.accepted) << "cols " << c.grid << "/" << c.clues;
    }
    TNewPuzzleFields largest = WithInks(Initial(), {7});
    largest.gridRows = largest.gridCols = Spin(200);
    largest.clueRows = largest.clueCols = Spin(100);
    const TNewPuzzleVerdict v = ValidateNewPuzzle(largest);
    EXPECT_EQ(v.rows, 300);
    EXPECT_EQ(v.cols, 300);
}

TEST(NewPuzzleRules, InksInListOrderWithoutTheEmptyColourAgain) {
    const TNewPuzzleVerdict v = ValidateNewPuzzle(WithInks(Initial(), {0, 2, 4, 7}));
    ASSERT_TRUE(v.accepted);
    EXPECT_EQ(v.colours, (std::vector<std::int16_t>{15, 0, 2, 4, 7}));
}

TEST(NewPuzzleRules, ColourCount) {
    EXPECT_EQ(NewPuzzleColourCount(Initial()), 1);
    EXPECT_EQ(NewPuzzleColourCount(WithInks(Initial(), {2, 7})), 3);
    EXPECT_EQ(NewPuzzleColourCount(WithInks(Initial(), {0, 2, 7})), 3);  // empty not counted twice
    EXPECT_EQ(NewPuzzleColourCount(WithInks(Initial(), {15, 7})), 2);
    EXPECT_EQ(ColourCountText("Colours", 3), "Colours: 3");
}

}  // namespace
