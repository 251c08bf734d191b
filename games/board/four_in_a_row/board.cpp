/*
 * Keeps the grid of a four-in-a-row match, rates its free cells and picks the computer's moves
 * from those ratings. A placed token goes through UpdatePriorities, which judges the move by the
 * levels left from earlier turns and then refreshes them. decision reads the levels, so it must
 * run after that refresh. checkList ties the two together: it holds the free cells to be rated, as
 * pointers into stateMatrix.
 */
#include "games/board/four_in_a_row/board.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "games/board/four_in_a_row/token.h"

namespace tovemark::FIARN {
namespace {

constexpr int cellCount = FIAR::rows * FIAR::cols;
constexpr int longestWalk = 3;
/// How often the easy computer sees the child's winning cell, in percent.
constexpr int easyBlockOdds = 50;

// Takes the number of tokens in line without the cell itself: 1 gives 0, 2 gives 1, and 3 or more
// give 2.
int levelOf(int count) {
    return count < 2 ? 0 : count == 2 ? 1 : 2;
}

template <class List>
Node& anyOf(const List& list) {
    return *list.at(static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(list.size()))));
}

}  // namespace

std::string Node::text() const {
    return fmt::format("At->({},{}) ->P1:{} ->P2:{}", row, col, priorityP1, priorityP2);
}

void FIAR::describe(engine::TypeBuilder<FIAR>& type) {
    type.named("FIARN.FIAR")
        .order(-2)  // The menu and the play screen read `X` as they wake.
        .field("diffMode", &FIAR::diffMode)
        .field("singlePlayer", &FIAR::singlePlayer)
        .field("player1TokenTexture", &FIAR::player1TokenTexture)
        .field("player2TokenTexture", &FIAR::player2TokenTexture)
        .field("player1Character", &FIAR::player1Character)
        .field("player2Character", &FIAR::player2Character);
}

void FIAR::onDestroy() {
    // A newer board may have taken X over by now, and must keep it.
    if (X == this) X = nullptr;
}

void FIAR::init(const engine::SceneObject& leftUpObjectx, float colSpace, float rowSpace) {
    const Transform& place = leftUpObjectx.transform();
    InitializePositionMatrix(place.position(), place.localScale().x, place.localScale().y, colSpace, rowSpace);
}

void FIAR::InitializePositionMatrix(Vector3 leftUpPos, float Xscale, float Yscale, float colSpace, float rowSpace) {
    // The menu comes here each time it is enabled, so a match in progress must pass through
    // untouched.
    if (built()) return;
    stateMatrix.resize(cellCount);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            Node& cell = at(r, c);
            cell.row = r;
            cell.col = c;
            // With a token 1 wide and a gap of 0.25, column 2 lies 2.5 to the right of column 0.
            // Row 0 is the lowest, as y grows with the row.
            cell.pos = {leftUpPos.x + (Xscale + colSpace) * static_cast<float>(c),
                        leftUpPos.y + (Yscale + rowSpace) * static_cast<float>(r), leftUpPos.z};
        }
    }
    lastPosInColumn.fill(0);
    fillCheckListWithBottomRow();
    TokenCount = 0;
}

void FIAR::fillCheckListWithBottomRow() {
    checkList.clear();
    for (int c = 0; c < cols; ++c) checkList.push_back(&at(0, c));
}

void FIAR::reset() {
    TokenCount = 0;
    lastPosInColumn.fill(0);
    if (!built()) return;
    fillCheckListWithBottomRow();
    for (Node& cell : stateMatrix) {
        cell.priorityP1 = cell.priorityP2 = 0;
        cell.ofPlayer = -1;
        // The cell lets go of the token first; the temporary keeps it alive until destroy has been
        // called.
        if (cell.token) engine::destroy(std::exchange(cell.token, nullptr)->gobject);
    }
}

bool FIAR::listed(const Node& cell) const {
    return std::ranges::find(checkList, &cell) != checkList.end();
}

// Counts the run on each side of the cell, and adds the two if one player owns both. With player 1
// on columns 1, 2 and 4, column 3 counts 2 + 1 = 3, so player1 becomes 2. A side that starts with
// a free cell adds nothing, even if tokens follow behind it.
void FIAR::linePriority(int row, int col, int dr, int dc, int& player1, int& player2) const {
    std::array<int, 3> counts{};
    for (const int sign : {1, -1}) {
        const int r0 = row + sign * dr, c0 = col + sign * dc;
        if (!onBoard(r0, c0) || at(r0, c0).ofPlayer == -1) continue;
        const int owner = at(r0, c0).ofPlayer;
        for (int step = 1; step <= longestWalk; ++step) {
            const int r = row + sign * dr * step, c = col + sign * dc * step;
            if (!onBoard(r, c) || at(r, c).ofPlayer != owner) break;
            ++counts.at(static_cast<std::size_t>(owner));
        }
    }
    player1 = levelOf(counts[1]);
    player2 = levelOf(counts[2]);
}

void FIAR::getHPriority(int row, int col, int& player1, int& player2) const {
    linePriority(row, col, 0, 1, player1, player2);
}

void FIAR::getPriorityAt45(int row, int col, int& player1, int& player2) const {
    linePriority(row, col, 1, 1, player1, player2);
}

void FIAR::getPriorityAt135(int row, int col, int& player1, int& player2) const {
    linePriority(row, col, 1, -1, player1, player2);
}

void FIAR::getVPriority(int row, int col, int& ofPlayer, int& priority) const {
    priority = 0;
    if (row == 0) {
        ofPlayer = 3;
        return;
    }
    ofPlayer = at(row - 1, col).ofPlayer;
    if (ofPlayer == -1) return;
    int count = 0;
    for (int r = row - 1; r >= 0 && r >= row - longestWalk && at(r, col).ofPlayer == ofPlayer; --r) ++count;
    priority = count == 2 ? 1 : count == 3 ? 2 : 0;
}

// The token's owner must be set in the cell before the call, and each token reported once, as
// TokenCount is raised here. A win is read from the level that the cell had while it was still
// free.
int FIAR::UpdatePriorities(int row, int col) {
    Node& cell = at(row, col);
    ++TokenCount;
    std::erase(checkList, &cell);
    if (cell.priorityP1 == 2 && cell.ofPlayer == 1) {
        engine::logInfo("WINNER IS PLAYER 1");
        return 1;
    }
    if (cell.priorityP2 == 2 && cell.ofPlayer == 2) {
        engine::logInfo("WINNER IS PLAYER 2");
        return 2;
    }
    // Comes after the win tests, so a 42nd token that makes four is a win and no draw.
    if (TokenCount == cellCount) {
        engine::logInfo("Board Full");
        engine::logInfo("No one wins");
        return 3;
    }
    cell.priorityP1 = cell.priorityP2 = 0;

    // The cells diagonally below are left out: with tokens stacked from the bottom, the token
    // beneath this one has listed them as its side neighbours.
    constexpr std::array<std::array<int, 2>, 5> around{{{1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}}};
    for (const auto [dr, dc] : around) {
        if (!onBoard(row + dr, col + dc)) continue;
        Node& next = at(row + dr, col + dc);
        if (next.ofPlayer == -1 && !listed(next)) checkList.push_back(&next);
    }

    // The whole list is rated anew, for a token can lengthen runs that reach cells further off.
    // Levels are only raised, which holds because tokens stay until reset.
    for (Node* listedCell : checkList) {
        Node& n = *listedCell;
        const auto raise = [&n](int p1, int p2) {
            n.priorityP1 = std::max(n.priorityP1, p1);
            n.priorityP2 = std::max(n.priorityP2, p2);
        };
        int p1 = 0, p2 = 0;
        getHPriority(n.row, n.col, p1, p2);
        raise(p1, p2);
        int owner = -1, level = 0;
        getVPriority(n.row, n.col, owner, level);
        if (owner == 1) raise(level, 0);
        if (owner == 2) raise(0, level);
        getPriorityAt45(n.row, n.col, p1, p2);
        raise(p1, p2);
        getPriorityAt135(n.row, n.col, p1, p2);
        raise(p1, p2);
    }
    return 0;
}

// Picks among the cells on which a token can rest now. At least one must be left, so the board may
// not be full.
Node& FIAR::decision(int player) {
    const auto own = [player](const Node& n) { return player == 1 ? n.priorityP1 : n.priorityP2; };
    const auto opponent = [player](const Node& n) { return player == 1 ? n.priorityP2 : n.priorityP1; };

    std::vector<Node*> candidates;
    for (Node* cell : checkList) {
        if (playable(*cell)) candidates.push_back(cell);
    }
    // Drops cells that would open a winning cell for the opponent right above, unless the cell
    // itself wins.
    if (diffMode == difficulty::hard && candidates.size() >= 2) {
        // The index moves on past each removal, so the one that slid into its place stays; one always survives.
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const Node& cell = *candidates[i];
            if (own(cell) == 2 || !onBoard(cell.row + 1, cell.col)) continue;
            if (opponent(at(cell.row + 1, cell.col)) != 2) continue;
            engine::logInfo("Should Not put at:" + cell.text());
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    const auto best = [&candidates](const auto& levelOfCell) {
        int level = -1;
        std::vector<Node*> list;
        for (Node* cell : candidates) {
            const int l = levelOfCell(*cell);
            if (l > level) list.clear(), level = l;
            if (l == level) list.push_back(cell);
        }
        return std::pair{level, list};
    };
    const auto [ownBest, ownList] = best(own);
    if (ownBest == 2 && diffMode != difficulty::easy) {
        engine::logInfo("Clever one");
        return anyOf(ownList);
    }
    const auto [oppBest, oppList] = best(opponent);
    switch (diffMode) {
        // A tie goes to its own line: 1 against 1 builds, 1 against 2 blocks. With all levels at 0
        // the list holds every candidate, so the choice is random.
        case difficulty::hard: return ownBest >= oppBest ? anyOf(ownList) : anyOf(oppList);
        case difficulty::medium: return oppBest == 2 ? anyOf(oppList) : anyOf(candidates);
        case difficulty::easy:
            return oppBest == 2 && engine::Random::range(0, 100) < easyBlockOdds ? anyOf(oppList) : anyOf(candidates);
    }
    return anyOf(candidates);
}

void FIAR::collect(const Node& n, int dr, int dc, std::vector<Node*>& line) {
    for (int step = 1; step <= longestWalk; ++step) {
        const int r = n.row + dr * step, c = n.col + dc * step;
        if (!onBoard(r, c) || at(r, c).ofPlayer != n.ofPlayer) return;
        line.push_back(&at(r, c));
    }
}

std::vector<Node*> FIAR::GetFour(const Node& n) {
    if (n.ofPlayer == -1) return {};
    // The second entry is the vertical, walked only downward because nothing lies above the newest
    // token. Its 0, 0 must be skipped below: a walk that stands still would add the cell itself
    // three times.
    constexpr std::array<std::array<int, 4>, 4> lines{{{0, -1, 0, 1}, {-1, 0, 0, 0}, {-1, -1, 1, 1}, {-1, 1, 1, -1}}};
    for (const auto [dr1, dc1, dr2, dc2] : lines) {
        std::vector<Node*> line;
        collect(n, dr1, dc1, line);
        if (dr2 != 0 || dc2 != 0) collect(n, dr2, dc2, line);
        if (line.size() >= 3) {
            line.push_back(&at(n.row, n.col));
            return line;
        }
    }
    return {};
}

}  // namespace tovemark::FIARN
