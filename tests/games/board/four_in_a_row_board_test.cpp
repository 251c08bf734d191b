/*
 * Plays whole games directly on the FIAR board and holds its answers to those of an independent
 * Grid, which keeps its own owners and finds its own lines. play() seeds the random generators and
 * runs playGame(), which alternates a child's column with computer(); both end in move(), the step
 * that writes a token to both boards and compares the results. The two boards agree only while
 * they get the same tokens in the same order. A Tally carries counts out of the games, so that the
 * tests can also demand that the rare cases really came up.
 */
#include <array>
#include <random>
#include <set>
#include <unordered_map>

#include "engine/math/random.h"
#include "games/board/four_in_a_row/board.h"
#include "games/board/four_in_a_row/module.h"
#include "tests/support/engine_test.h"

namespace tovemark::FIARN {
namespace {

// A board of our own for the referee: owners only, and its own line check.

constexpr int Rows = 6, Cols = 7, Cells = Rows * Cols;

// Row 0 is the bottom. An owner is 0 for a free cell, else player 1 or 2, and height[c] is both
// the number of tokens in column c and the row of the next one.
struct Grid {
    std::array<int, Cells> owner{};
    std::array<int, Cols> height{};
    int tokens = 0;

    // Off the board the answer is -1, which matches neither a player nor a free cell, so a walk
    // along a line ends at the edge without a check of its own.
    int at(int r, int c) const { return r < 0 || r >= Rows || c < 0 || c >= Cols ? -1 : owner[r * Cols + c]; }
    bool open(int c) const { return height[c] < Rows; }
    int put(int c, int p) {
        const int r = height[c]++;
        owner[r * Cols + c] = p;
        ++tokens;
        return r;
    }
    // Undoes the latest put() in this column. The searches pair each put() with a take(), so a
    // Grid passed to them comes back as it was.
    void take(int c) {
        const int r = --height[c];
        owner[r * Cols + c] = 0;
        --tokens;
    }
    /// The length of p's run through (r, c) along (dr, dc), counting the cell itself as p's.
    int run(int r, int c, int dr, int dc, int p) const {
        // The cell itself is never read, so the question works both before the token is placed, as
        // in winsNow(), and after it, as in move().
        int length = 1;
        for (const int s : {1, -1}) {
            for (int k = 1; at(r + s * k * dr, c + s * k * dc) == p; ++k) ++length;
        }
        return length;
    }
    bool fourAt(int r, int c, int p) const {
        constexpr std::array<std::array<int, 2>, 4> ways{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};
        return std::ranges::any_of(ways, [&](const auto& w) { return run(r, c, w[0], w[1], p) >= 4; });
    }
    /// The columns where p would win with the next token.
    std::set<int> winsNow(int p) const {
        std::set<int> columns;
        for (int c = 0; c < Cols; ++c) {
            if (open(c) && fourAt(height[c], c, p)) columns.insert(c);
        }
        return columns;
    }
    // One char for each cell, with values 0 to 2. The string holds null characters, but its length
    // is fixed at 42, so two keys are equal only when all cells are.
    std::string key() const { return std::string(owner.begin(), owner.end()); }
};

/// Searches to the end where few cells are free, and two plies deep elsewhere: 1 a win for p, -1 a loss, 0 else.
class Solver {
public:
    // The value is seen from p, who is to move, so a value from one ply deeper is negated. The
    // board needs at least one free cell: with none, the loop would try nothing and answer -1, a
    // loss. choose() therefore deals with a full board before it calls this.
    int value(Grid& grid, int p, int depth) {
        if (!grid.winsNow(p).empty()) return 1;
        if (grid.tokens == Cells - 1) return 0;  // The last cell, and no win in it.
        const bool exact = Cells - grid.tokens <= 12;
        if (!exact && depth <= 0) return 0;
        const std::string key = grid.key() + static_cast<char>(p);
        // Only values searched to the end are remembered. A shallow value depends on the depth
        // left, and would be wrong for a later call with another depth. The key ends with p, since
        // the same cells are worth something else to the other player.
        if (exact) {
            if (const auto found = seen.find(key); found != seen.end()) return found->second;
        }
        int best = -1;
        // A 1 cannot be bettered, so the loop stops there; if every column loses, best stays at
        // -1.
        for (int c = 0; c < Cols && best < 1; ++c) {
            if (!grid.open(c)) continue;
            grid.put(c, p);
            best = std::max(best, -value(grid, 3 - p, depth - 1));
            grid.take(c);
        }
        if (exact) seen[key] = best;
        return best;
    }

    int choose(Grid& grid, int p, std::mt19937& random) {
        // Lies below the lowest real value, -1, so the first open column is taken even when every
        // move loses.
        int best = -2;
        std::vector<int> columns;
        for (int c = 0; c < Cols; ++c) {
            if (!grid.open(c)) continue;
            const int r = grid.put(c, p);
            // With depth 1 left, this sees p's move, the other's reply and p's win after it. If p
            // makes two threats at once and the other has no win, each reply still leaves a win,
            // so value() gives -1 and the column counts 1.
            const int v = grid.fourAt(r, c, p) ? 1 : grid.tokens == Cells ? 0 : -value(grid, 3 - p, 1);
            grid.take(c);
            if (v > best) best = v, columns.clear();
            if (v == best) columns.push_back(c);
        }
        return columns[std::uniform_int_distribution<std::size_t>(0, columns.size() - 1)(random)];
    }

private:
    std::unordered_map<std::string, int> seen;
};

// random drops anywhere, takesWins does so too but never passes over a win in one, and solver asks
// Solver for each column.
enum class Child { random, takesWins, solver };

struct Tally {
    int computerWins = 0, childWins = 0, draws = 0;
    int fives = 0, joined = 0, fullBoards = 0, blocks = 0, winsTaken = 0;
};

class FourInARowBoard : public test::EngineTest {
protected:
    FourInARowBoard() : EngineTest(registerFourInARow) {
        board = make<FIAR>("board");
        board->InitializePositionMatrix({}, 0.9f, 0.9f, 0.2537824f, 0.2538798f);
    }

    /// Puts p's token into the column of both boards, and holds the board's answer to the referee's.
    int move(Grid& grid, int c, int p, Tally& tally) {
        const int r = grid.put(c, p);
        // Compared before either count is raised for the board: lastPosInColumn must name the row
        // where the referee's token has just landed.
        EXPECT_EQ(board->lastPosInColumn[c], r);
        Node& cell = board->at(r, c);
        cell.ofPlayer = p;
        // The owner and the raised column count are both in place before UpdatePriorities() is
        // asked about the cell.
        board->lastPosInColumn[c] = r + 1;
        const bool won = grid.fourAt(r, c, p);
        // The win is tested first, so a last token that makes a line counts as a win and not as a
        // draw.
        const int expected = won ? p : grid.tokens == Cells ? 3 : 0;
        EXPECT_EQ(board->UpdatePriorities(r, c), expected) << "token " << grid.tokens << " at " << r << "," << c;
        tally.fullBoards += grid.tokens == Cells;
        checkLine(grid, cell, won, tally);
        return expected;
    }

    // GetFour() must give nothing without a win, and otherwise the whole run through the cell,
    // with the cell itself last. Seven is the most: three on each side and the new one, since four
    // on one side would have ended the game earlier.
    void checkLine(const Grid& grid, const Node& cell, bool won, Tally& tally) {
        const std::vector<Node*> line = board->GetFour(cell);
        if (!won) {
            EXPECT_TRUE(line.empty());
            return;
        }
        ASSERT_GE(line.size(), 4u);
        ASSERT_LE(line.size(), 7u);
        EXPECT_EQ(line.back(), &cell);
        const int dr = line[0]->row - cell.row, dc = line[0]->col - cell.col;
        const int step = std::max(std::abs(dr), std::abs(dc));
        // Reduces the distance to a single step. From a cell at (2,3) to a first node at (0,1) it
        // is (-2,-2), step is 2, and the way becomes (-1,-1).
        const int ur = dr / step, uc = dc / step;  // The line's way, from the cell to the first one found.
        std::set<std::pair<int, int>> expected{{cell.row, cell.col}};
        for (const int s : {1, -1}) {
            for (int k = 1; k <= 3 && grid.at(cell.row + s * k * ur, cell.col + s * k * uc) == cell.ofPlayer; ++k)
                expected.insert({cell.row + s * k * ur, cell.col + s * k * uc});
        }
        std::set<std::pair<int, int>> got;
        for (const Node* n : line) got.insert({n->row, n->col});
        EXPECT_EQ(got, expected);
        // The set drops duplicates, so equal sizes mean that no node is in the line twice.
        EXPECT_EQ(got.size(), line.size());
        tally.fives += grid.run(cell.row, cell.col, ur, uc, cell.ofPlayer) >= 5;
        const bool bothSides = grid.at(cell.row + ur, cell.col + uc) == cell.ofPlayer &&
                               grid.at(cell.row - ur, cell.col - uc) == cell.ofPlayer;
        tally.joined += bothSides;
    }

    /// The computer's move, held to what it must see.
    int computer(Grid& grid, FIAR::difficulty level, Tally& tally) {
        const std::set<int> ownWins = grid.winsNow(2), childWins = grid.winsNow(1);
        // Columns after which the child has no win in one. This covers the block of a threat as
        // well as a token that would open a winning cell above itself.
        std::set<int> safe;
        for (int c = 0; c < Cols; ++c) {
            if (!grid.open(c)) continue;
            grid.put(c, 2);
            if (grid.winsNow(1).empty()) safe.insert(c);
            grid.take(c);
        }
        const Node& cell = board->decision(2);
        // decision() only names a cell; it must still be free, and move() places the token.
        EXPECT_EQ(cell.ofPlayer, -1);
        EXPECT_EQ(grid.height[cell.col], cell.row) << "not the lowest free cell of its column";
        // Easy may miss both. On the other levels a win goes before a block, and a block is asked
        // for only if some column really stops the child.
        if (level != FIAR::difficulty::easy) {
            if (!ownWins.empty()) {
                EXPECT_TRUE(ownWins.contains(cell.col)) << "missed a win in one";
                ++tally.winsTaken;
            } else if (!childWins.empty() && !safe.empty()) {
                EXPECT_TRUE(safe.contains(cell.col)) << "left the child a win";
                ++tally.blocks;
            }
        }
        return move(grid, cell.col, 2, tally);
    }

    /// One game, the child first. Answers the winner, or 3 for a draw.
    int playGame(Child child, FIAR::difficulty level, std::mt19937& random, Solver& solver, Tally& tally) {
        board->reset();
        board->diffMode = level;
        Grid grid;
        for (;;) {
            std::vector<int> open;
            for (int c = 0; c < Cols; ++c) {
                if (grid.open(c)) open.push_back(c);
            }
            // Never empty here: the child moves at even token counts, and the 42nd token is the
            // computer's.
            int c = open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(random)];
            if (child == Child::takesWins && !grid.winsNow(1).empty()) c = *grid.winsNow(1).begin();
            if (child == Child::solver) c = solver.choose(grid, 1, random);
            if (const int result = move(grid, c, 1, tally)) return result;
            // A failed ASSERT in checkLine() leaves only that function, so the game has to be
            // ended here; play() then starts no further one.
            if (testing::Test::HasFailure()) return 0;
            if (const int result = computer(grid, level, tally)) return result;
        }
    }

    Tally play(Child child, FIAR::difficulty level, int games, std::uint32_t seed) {
        engine::Random::seed(seed);
        std::mt19937 random(seed);
        Solver solver;
        Tally tally;
        for (int game = 0; game < games && !HasFailure(); ++game) {
            const int result = playGame(child, level, random, solver, tally);
            (result == 2 ? tally.computerWins : result == 1 ? tally.childWins : tally.draws)++;
        }
        return tally;
    }

    engine::Handle<FIAR> board;
};

using Level = FIAR::difficulty;

TEST_F(FourInARowBoard, AnswersTheRefereeAndPlaysAtEachLevelAgainstEveryKindOfChild) {
    // Summed over all nine pairings, so a rare case needs to turn up in just one of them.
    Tally all;
    for (const Level level : {Level::easy, Level::medium, Level::hard}) {
        for (const Child child : {Child::random, Child::takesWins, Child::solver}) {
            SCOPED_TRACE(testing::Message() << "level " << int(level) << ", child " << int(child));
            const Tally t = play(child, level, child == Child::solver ? 120 : 400, 7 + int(level) * 3 + int(child));
            all.fives += t.fives, all.joined += t.joined, all.fullBoards += t.fullBoards;
            all.blocks += t.blocks, all.winsTaken += t.winsTaken;
            ASSERT_FALSE(HasFailure());
        }
    }
    // The games reached what the board must get right.
    EXPECT_GT(all.fives, 0);
    EXPECT_GT(all.joined, 0);
    EXPECT_GT(all.fullBoards, 0);
    EXPECT_GT(all.blocks, 100);
    EXPECT_GT(all.winsTaken, 100);
}

// Each floor is a number of wins out of 1000 games, and draws do not count towards it. The seeds
// are fixed, but std::uniform_int_distribution may give other columns with another standard
// library, so the test asks for a least number and not an exact one.
TEST_F(FourInARowBoard, WinsAgainstRandomDropsByItsLevel) {
    const std::array<std::pair<Level, int>, 3> floors{{{Level::easy, 620}, {Level::medium, 930}, {Level::hard, 970}}};
    for (const auto& [level, floor] : floors) {
        const Tally t = play(Child::random, level, 1000, 100 + int(level));
        EXPECT_GE(t.computerWins, floor) << "level " << int(level);
    }
}

TEST_F(FourInARowBoard, TheHardFilterKeepsACandidateWhenEveryOneIsPoisoned) {
    board->diffMode = Level::hard;
    // Two playable cells, each under a cell where the child would win.
    board->checkList = {&board->at(0, 2), &board->at(0, 3), &board->at(1, 2), &board->at(1, 3)};
    board->at(1, 2).priorityP1 = board->at(1, 3).priorityP1 = 2;
    // The rest of the bottom row is taken, which leaves (0,2) and (0,3) as the only cells that can
    // be played.
    for (int c : {0, 1, 4, 5, 6}) board->at(0, c).ofPlayer = 2;
    for (int seed = 0; seed < 5; ++seed) {
        engine::Random::seed(seed);
        const Node& cell = board->decision(2);
        EXPECT_EQ(cell.row, 0);
        EXPECT_TRUE(cell.col == 2 || cell.col == 3);
    }
    // Shows that the filter really met a poisoned candidate; the cell checks alone would also pass
    // if it had never run.
    EXPECT_THAT(log.infos(), testing::Contains(testing::StartsWith("Should Not put at:At->(0,2) ->P1:0 ->P2:0")));
}

TEST_F(FourInARowBoard, ResetEmptiesTheBoardAndItsLists) {
    Grid grid;
    Tally tally;
    for (int c : {3, 3, 4}) move(grid, c, 1, tally);
    board->reset();
    EXPECT_EQ(board->TokenCount, 0);
    EXPECT_THAT(board->lastPosInColumn, testing::Each(0));
    ASSERT_EQ(board->checkList.size(), 7u);
    for (int c = 0; c < Cols; ++c) EXPECT_EQ(board->checkList[c], &board->at(0, c));
    EXPECT_EQ(board->at(0, 3).ofPlayer, -1);
    // This cell was never played, but it lies beside the tokens in the bottom row, so its priority
    // must be cleared too.
    EXPECT_EQ(board->at(0, 2).priorityP1, 0);
}

}  // namespace
}  // namespace tovemark::FIARN
