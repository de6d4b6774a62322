// Tests of the undo stack and the checkpoints: depths, what an undo removes, menu ids, labels.
#include "core/history.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using TIds = std::vector<std::int32_t>;

constexpr std::time_t someTime = 1'800'000'000;

void Move(THistory& h, std::int16_t n = 1) {
    for (std::int16_t i = 0; i < n; ++i) ASSERT_TRUE(h.Record(TCellPos(1, i), TCell{15}));
}

void Undo(THistory& h, std::int32_t n = 1) {
    for (std::int32_t i = 0; i < n; ++i) h.DropNewestMove();
}

TIds ListedIds(const THistory& h) {
    TIds ids;
    for (std::int32_t i = 0; i < h.CheckpointCount(); ++i) ids.push_back(h.CheckpointAt(i).menuId);
    return ids;
}

// Returns to the checkpoint as the shell does: the undo count is read once, then undone.
void ReturnTo(THistory& h, std::int32_t menuId) {
    Undo(h, h.UndosToReturn(menuId));
}

TEST(History, MovesComeBackNewestFirst) {
    THistory h;
    EXPECT_EQ(h.NewestMove(), nullptr);
    ASSERT_TRUE(h.Record(TCellPos(2, 3), 0x00050107u));
    ASSERT_TRUE(h.Record(TCellPos(4, 5), 15u));
    EXPECT_EQ(h.MoveCount(), 2);
    ASSERT_NE(h.NewestMove(), nullptr);
    EXPECT_EQ(h.NewestMove()->pos, TCellPos(4, 5));
    EXPECT_FALSE(h.DropNewestMove().stackEmptied);
    EXPECT_EQ(h.NewestMove()->pos, TCellPos(2, 3));
    EXPECT_EQ(h.NewestMove()->oldCell, 0x00050107u);
    EXPECT_TRUE(h.DropNewestMove().stackEmptied);  // the first move: unmodified again
    EXPECT_EQ(h.MoveCount(), 0);
    EXPECT_TRUE(h.DropNewestMove().removedMenuIds.empty());  // nothing left to undo
}

TEST(History, NoCheckpointWithoutAMove) {
    THistory h;
    EXPECT_FALSE(h.SetCheckpoint(someTime).set);
    EXPECT_EQ(h.CheckpointCount(), 0);
}

TEST(History, CheckpointsTakeTheDepthAndTheNextIds) {
    THistory h;
    for (std::int32_t i = 0; i < 3; ++i) {
        Move(h);
        const TCheckpointOutcome set = h.SetCheckpoint(someTime);
        ASSERT_TRUE(set.set);
        EXPECT_EQ(set.droppedMenuId, 0);
        EXPECT_EQ(set.added->depth, i + 1);
        EXPECT_EQ(set.added->menuId, 230 + i);
    }
}

TEST(History, EleventhReplacesTheOldestAndTakesItsId) {
    THistory h;
    for (int i = 0; i < 10; ++i) {
        Move(h);
        h.SetCheckpoint(someTime);
    }
    Move(h);
    const TCheckpointOutcome set = h.SetCheckpoint(someTime);
    ASSERT_TRUE(set.set);
    EXPECT_EQ(set.droppedMenuId, 230);
    EXPECT_EQ(set.added->menuId, 230);
    EXPECT_EQ(set.added->depth, 11);
    EXPECT_EQ(ListedIds(h), (TIds{231, 232, 233, 234, 235, 236, 237, 238, 239, 230}));
    EXPECT_EQ(h.CheckpointAt(0).depth, 2);
}

TEST(History, ReturnToTheThirdOfFiveKeepsTheFirstTwo) {
    THistory h;
    for (int i = 0; i < 5; ++i) {
        Move(h, 2);
        h.SetCheckpoint(someTime);  // depths 2, 4, 6, 8, 10
    }
    Move(h);
    EXPECT_EQ(h.UndosToReturn(232), 5);
    ReturnTo(h, 232);
    EXPECT_EQ(h.MoveCount(), 6);
    EXPECT_EQ(ListedIds(h), (TIds{230, 231}));
}

TEST(History, UndoRemovesCheckpointsNewestFirst) {
    THistory h;
    Move(h, 3);
    h.SetCheckpoint(someTime);  // 230 at 3
    Move(h);
    h.SetCheckpoint(someTime);  // 231 at 4
    Move(h);
    // From five moves to four: the checkpoint at four goes; the one at three stays.
    EXPECT_EQ(h.DropNewestMove().removedMenuIds, (TIds{231}));
    // From four to three: the checkpoint at three goes with the move above it.
    EXPECT_EQ(h.DropNewestMove().removedMenuIds, (TIds{230}));
    EXPECT_EQ(h.CheckpointCount(), 0);
}

TEST(History, TwoAtOneDepthGoTogether) {
    THistory h;
    Move(h, 2);
    h.SetCheckpoint(someTime);
    h.SetCheckpoint(someTime);
    EXPECT_EQ(ListedIds(h), (TIds{230, 231}));
    Move(h, 3);
    EXPECT_EQ(h.UndosToReturn(230), 3);
    ReturnTo(h, 230);
    EXPECT_EQ(h.MoveCount(), 2);
    EXPECT_EQ(h.CheckpointCount(), 0);
}

TEST(History, ReturnAtThePresentDepthChangesNothing) {
    THistory h;
    Move(h, 4);
    h.SetCheckpoint(someTime);
    EXPECT_EQ(h.UndosToReturn(230), 0);
    ReturnTo(h, 230);
    EXPECT_EQ(h.MoveCount(), 4);
    EXPECT_EQ(ListedIds(h), (TIds{230}));
    EXPECT_EQ(h.UndosToReturn(231), 0);  // not listed
}

TEST(History, NewIdIsTheLowestNoListedCheckpointHolds) {
    // Full twice over, then undone down to five checkpoints: 230 + the count would be 235,
    // which a listed checkpoint holds.
    THistory h;
    for (int i = 0; i < 12; ++i) {
        Move(h);
        h.SetCheckpoint(someTime);
    }
    EXPECT_EQ(ListedIds(h), (TIds{232, 233, 234, 235, 236, 237, 238, 239, 230, 231}));
    Undo(h, 4);  // from 12 moves to 8: drops the checkpoints at 12, 11, 10, 9 and 8
    EXPECT_EQ(ListedIds(h), (TIds{232, 233, 234, 235, 236}));
    EXPECT_EQ(h.SetCheckpoint(someTime).added->menuId, 230);
    EXPECT_EQ(h.SetCheckpoint(someTime).added->menuId, 231);
    EXPECT_EQ(h.SetCheckpoint(someTime).added->menuId, 237);
}

TEST(History, ClearGivesTheMenuIdsToRemove) {
    THistory h;
    Move(h);
    h.SetCheckpoint(someTime);
    h.SetCheckpoint(someTime);
    EXPECT_EQ(h.Clear(), (TIds{230, 231}));
    EXPECT_EQ(h.MoveCount(), 0);
    EXPECT_EQ(h.CheckpointCount(), 0);
}

TEST(CheckpointLabel, LaysTheTimeOutAsCtime) {
    std::tm when{};
    when.tm_year = 126;
    when.tm_mon = 11;
    when.tm_mday = 3;
    when.tm_wday = 4;
    when.tm_hour = 9;
    when.tm_min = 5;
    when.tm_sec = 7;
    char label[checkpointLabelSize];
    FormatCheckpointLabel(when, label);
    EXPECT_STREQ(label, "Thu Dec  3 09:05:07 2026");
}

TEST(CheckpointLabel, MatchesCtimeWithoutTheLineFeed) {
    THistory h;
    Move(h);
    const std::time_t now = someTime;
    std::string expected = std::ctime(&now);
    expected.pop_back();
    EXPECT_EQ(h.SetCheckpoint(now).added->label, expected);
}

TEST(CheckpointLabel, CutToItsLimit) {
    std::tm when{};
    when.tm_year = 2'000'000'000;  // a year far beyond ctime's four digits
    when.tm_mday = 31;
    char label[checkpointLabelSize];
    std::memset(label, 'x', sizeof label);
    FormatCheckpointLabel(when, label);
    EXPECT_LE(std::strlen(label), checkpointLabelLimit);
}

}  // namespace
