// Tests of the cell dialog's decisions: the entry by area and kind, number ranges, letters.
#include "core/cell_dialog_rules.h"

#include <gtest/gtest.h>

namespace {

// A 15-row, 10-column grid with 3 clue rows and 4 clue columns.
class CellDialogRules : public testing::Test {
protected:
    void SetUp() override {
        TColourTable table(16);
        for (std::int16_t v : {15, 0, 7}) table.Append(v);
        ASSERT_TRUE(p.InitGrid(18, 14, 3, 4, &table));
    }
    TCrossword p;
};

TEST_F(CellDialogRules, OnlyGridAndClueCellsOpenIt) {
    EXPECT_TRUE(OpensCellDialog(akGrid));
    EXPECT_TRUE(OpensCellDialog(akColumnClues));
    EXPECT_TRUE(OpensCellDialog(akRowClues));
    EXPECT_FALSE(OpensCellDialog(akCorner));
    EXPECT_FALSE(OpensCellDialog(akNone));
}

TEST_F(CellDialogRules, RangeIsTheLengthOfTheClueLine) {
    const TCellEntryRule column = CellEntryRule(p, akColumnClues);
    EXPECT_TRUE(column.enabled);
    EXPECT_TRUE(column.rangeChecked);
    EXPECT_EQ(column.high, 15);
    EXPECT_EQ(CellEntryRule(p, akRowClues).high, 10);
    const TCellEntryRule grid = CellEntryRule(p, akGrid);
    EXPECT_FALSE(grid.enabled);
    EXPECT_FALSE(grid.rangeChecked);
}

TEST_F(CellDialogRules, ColumnClueOfFifteenRows) {
    const TCellEntryRule rule = CellEntryRule(p, akColumnClues);
    struct {
        const char* text;
        std::optional<std::int16_t> number;
    } const cases[] = {
        {"0", 0},   {"15", 15},   {"16", std::nullopt}, {"  7 ", 7},  {"", 0},
        {"  ", 0},  {"-1", std::nullopt}, {"12abc", std::nullopt}, {"abc", std::nullopt},
        {"+3", 3},  {"99999999999999999999", std::nullopt}, {"007", 7},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadCellEntry(rule, c.text), c.number) << '"' << c.text << '"';
}

TEST_F(CellDialogRules, GridCellTakesItsNumberWithoutRange) {
    const TCellEntryRule rule = CellEntryRule(p, akGrid);
    EXPECT_EQ(CellEntryText(rule, -1), "-1");
    EXPECT_EQ(ReadCellEntry(rule, "-1"), -1);
    EXPECT_EQ(ReadCellEntry(rule, "500"), 500);
    EXPECT_EQ(ReadCellEntry(rule, "40000"), std::nullopt);  // beyond a cell's 16 bits
}

TEST_F(CellDialogRules, LettersForOtherKinds) {
    p.cwType = 1;
    const TCellEntryRule rule = CellEntryRule(p, akGrid);
    EXPECT_TRUE(rule.letters);
    EXPECT_TRUE(rule.enabled);
    EXPECT_FALSE(rule.rangeChecked);
    EXPECT_EQ(CellEntryText(rule, 0), "");
    EXPECT_EQ(CellEntryText(rule, 'A'), "A");
    EXPECT_EQ(CellEntryText(rule, 'A' * 256 + 'B'), "AB");
    EXPECT_EQ(ReadCellEntry(rule, ""), 0);
    EXPECT_EQ(ReadCellEntry(rule, "A"), 'A');
    EXPECT_EQ(ReadCellEntry(rule, "ABC"), 'A' * 256 + 'B');
    EXPECT_EQ(ReadCellEntry(rule, "\xC4" "B"), static_cast<std::int16_t>(0xC442));
    EXPECT_EQ(CellEntryText(rule, static_cast<std::int16_t>(0xC442)), "\xC4" "B");
}

}  // namespace
