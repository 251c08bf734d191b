#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace tovemark::FIARN {

using engine::Handle;
using engine::Transform;
using engine::Vector3;

struct Token;

/// One cell of the board.
struct Node {
    int row = 0, col = 0;
    Vector3 pos;         ///< The cell's centre in the world.
    int priorityP1 = 0;  ///< 0 nothing, 1 a token of player 1 here makes three in a line, 2 it makes four or more.
    int priorityP2 = 0;  ///< The same for player 2.
    int ofPlayer = -1;   ///< -1 free, else 1 or 2.
    std::shared_ptr<Token> token;

    bool hasToken() const { return static_cast<bool>(token); }
    /// "At->(r,c) ->P1:p ->P2:q", for the log.
    std::string text() const;
};

/// The board of 6 rows and 7 columns, the threat levels of its free cells, and the computer player. It also holds the
/// match settings that the menu writes for the play screen.
class FIAR : public engine::Component {
public:
    enum class difficulty { easy = 1, medium = 2, hard = 3 };

    static constexpr int rows = 6;
    static constexpr int cols = 7;

    /// The board of the running game.
    static inline Handle<FIAR> X;

    static void describe(engine::TypeBuilder<FIAR>& type);

    /// Lays the grid out from the token that lies on the lower-left cell. Only the first call counts.
    void init(const engine::SceneObject& leftUpObjectx, float colSpace, float rowSpace);
    void InitializePositionMatrix(Vector3 leftUpPos, float Xscale, float Yscale, float colSpace, float rowSpace);
    /// Empties the board, and destroys the tokens on it.
    void reset();

    /// After a token has been put into the cell: 0 the game goes on, 1 or 2 that player has won, 3 a draw.
    int UpdatePriorities(int row, int col);
    /// The free playable cell that the computer player chooses.
    Node& decision(int player);
    /// The cells of a line of four or more through the cell, in the order found and the cell last; empty if none.
    std::vector<Node*> GetFour(const Node& n);

    /// The levels of a free cell for both players along one line.
    void getHPriority(int row, int col, int& player1, int& player2) const;
    void getPriorityAt45(int row, int col, int& player1, int& player2) const;
    void getPriorityAt135(int row, int col, int& player1, int& player2) const;
    /// The owner of the run below a cell and its level: owner 3 on the bottom row, -1 above a free cell.
    void getVPriority(int row, int col, int& ofPlayer, int& priority) const;

    bool built() const { return !stateMatrix.empty(); }
    Node& at(int row, int col) { return stateMatrix.at(static_cast<std::size_t>(row * cols + col)); }
    const Node& at(int row, int col) const { return stateMatrix.at(static_cast<std::size_t>(row * cols + col)); }
    static bool onBoard(int row, int col) { return row >= 0 && row < rows && col >= 0 && col < cols; }

    difficulty diffMode = difficulty::hard;
    int TokenCount = 0;
    bool singlePlayer = true;
    Handle<engine::Sprite> player1TokenTexture, player2TokenTexture;
    Handle<engine::Sprite> player1Character, player2Character;
    /// The cells, row by row from the bottom; made once, so that `checkList` may point into it.
    std::vector<Node> stateMatrix;
    std::vector<Node*> checkList;
    std::array<int, cols> lastPosInColumn{};
    int totalRows = rows, totalCols = cols;

private:
    void onWake() override { X = this; }
    void onDestroy() override;

    bool playable(const Node& cell) const { return cell.row == 0 || at(cell.row - 1, cell.col).ofPlayer != -1; }
    bool listed(const Node& cell) const;
    void fillCheckListWithBottomRow();
    /// The levels along one line through a free cell, walking (dr, dc) and its opposite.
    void linePriority(int row, int col, int dr, int dc, int& player1, int& player2) const;
    /// The cells of the owner contiguous with the cell in one direction, at most three.
    void collect(const Node& n, int dr, int dc, std::vector<Node*>& line);
};

}  // namespace tovemark::FIARN
