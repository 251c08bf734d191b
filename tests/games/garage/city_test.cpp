/*
 * Checks the city board, its vehicles and its merge of two cities. The fixture writes templates
 * for pieces and vehicles, and open() fills the store with cells and vehicle counts, spawns the
 * board and steps once so that it loads them. The tests then read the board, build on it, save or
 * reset it, or drive a vehicle frame by frame. The merge tests work on plain grids, which cityOf()
 * paints from lists of pieces and differences() compares. One goes through cases written by hand,
 * the other through 300 random rounds.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/math/random.h"
#include "engine/storage/preferences.h"
#include "games/garage/city/car_ai.h"
#include "games/garage/city/city_build_script.h"
#include "tests/support/play_test.h"

namespace tovemark::CityBuilder {
namespace {

using engine::Preferences;
using engine::Vector3;
using Cell = std::pair<int, int>;

constexpr int fireStation = 51;    // Drawn 2 by 2 here.
constexpr int mayorBuilding = 53;  // Drawn 1 by 3 and turned.
constexpr int levelCrossing = 37;  // 3 by 3.
constexpr int trainStation = 55;   // 2 by 3 and turned, as in the game.
constexpr int farm = 62;           // 4 by 4.
// The letters name the sides a piece opens to. The values are the kinds stored in a cell and also
// the places in PrefabArray, so they must match the order in which open() lists the templates.
constexpr int straightLR = 1, straightUD = 2, curveLD = 3, curveLU = 4, curveRD = 5, curveRU = 6, cross = 0;
constexpr int roadBridge = 7, waterLR = 16, railUD = 32, railBridgeUD = 41;

using Cells = CityBuildScript::Cells;
using Piece = CityBuildScript::Piece;
using Footprints = std::vector<CityBuildScript::Footprint>;

// The kinds that cover more than one cell and so can be cut by another piece. A new kind of that
// sort belongs here and among the shapes in SetUp(), or the cases of moved pieces and covered
// corners pass it by.
constexpr std::array severalCells{fireStation, mayorBuilding, levelCrossing, trainStation, farm};

// x and y are the lowest corner of the footprint, and the extents already include the template's
// turn: a mayorBuilding at 20, 4 covers 20 to 22 along x in row 4 alone. A kind outside the list
// throws, by at().
Piece pieceOf(const Footprints& sizes, int kind, int x, int y) {
    const auto size = sizes.at(static_cast<std::size_t>(kind));
    return {kind, x, y, size.alongX, size.alongY};
}

bool covers(const Piece& piece, int x, int y) {
    return x >= piece.x && x < piece.x + piece.alongX && y >= piece.y && y < piece.y + piece.alongY;
}

// Two pieces share a cell when their ranges cross along both axes. The comparisons are strict, so
// pieces that merely touch do not overlap: for stations at 10 and 12 along x, 12 < 10 + 2 is
// false.
bool overlap(const Piece& a, const Piece& b) {
    return a.x < b.x + b.alongX && b.x < a.x + a.alongX && a.y < b.y + b.alongY && b.y < a.y + a.alongY;
}

// The first index is the column, the second the row. Neither is checked, so callers must stay
// within SquareW and SquareH.
int& cellOf(Cells& cells, int x, int y) {
    return cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

int cellOf(const Cells& cells, int x, int y) {
    return cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

// Paints the pieces in order over an empty grid, so a later piece overwrites an earlier one. The
// grid shows the whole list only when the pieces lie apart, which is why the random rounds look
// for overlaps before they compare with it.
Cells cityOf(const std::vector<Piece>& pieces) {
    Cells cells = CityBuildScript::emptyCells();
    for (const Piece& piece : pieces) {
        for (int x = piece.x; x < piece.x + piece.alongX; ++x) {
            for (int y = piece.y; y < piece.y + piece.alongY; ++y) cellOf(cells, x, y) = piece.kind;
        }
    }
    return cells;
}

/// The cells in which two cities differ, as "x, y: a not b".
std::string differences(const Cells& a, const Cells& b) {
    // An empty result means equal cities. Comparing it with "" makes a failed test print the cells
    // that differ.
    std::string found;
    for (int x = 0; x < CityBuildScript::SquareW; ++x) {
        for (int y = 0; y < CityBuildScript::SquareH; ++y) {
            if (cellOf(a, x, y) != cellOf(b, x, y))
                found += fmt::format("{}, {}: {} not {}; ", x, y, cellOf(a, x, y), cellOf(b, x, y));
        }
    }
    return found;
}

/// Whether the cells hold the piece over its whole footprint.
bool holds(const Cells& cells, const Piece& piece) {
    // A grid knows kinds and not pieces, so this compares kinds alone and cannot tell who laid the
    // piece.
    for (int x = piece.x; x < piece.x + piece.alongX; ++x) {
        for (int y = piece.y; y < piece.y + piece.alongY; ++y) {
            if (cellOf(cells, x, y) != piece.kind) return false;
        }
    }
    return true;
}

/// Lays up to that many pieces of random kinds, each where it fits whole above row 0, as play would; half of them
/// of several cells. The pieces laid.
std::vector<Piece> layRandom(std::vector<Piece>& city, const Footprints& sizes, int tries) {
    std::vector<Piece> laid;
    for (int t = 0; t < tries; ++t) {
        // range() leaves out its upper end, so range(0, 2) is a coin toss and the size of the
        // array bounds a valid index.
        const int kind =
            engine::Random::range(0, 2)
                ? severalCells[static_cast<std::size_t>(engine::Random::range(0, std::ssize(severalCells)))]
                : engine::Random::range(0, squareKinds);
        // The origin may lie so near the far edges that the piece runs off the board; the next
        // check turns that down.
        const Piece piece = pieceOf(sizes, kind, engine::Random::range(0, CityBuildScript::SquareW),
                                    engine::Random::range(1, CityBuildScript::SquareH));
        // The origin is on the board by its ranges, so testing the far corner is enough: a farm at
        // 27, 5 would reach 30, 8, past the last column, 29. A failed try is not repeated, so
        // fewer pieces than tries may come back.
        if (!CityBuildScript::onBoard(piece.x + piece.alongX - 1, piece.y + piece.alongY - 1) ||
            std::ranges::any_of(city, [&](const Piece& other) { return overlap(piece, other); }))
            continue;
        city.push_back(piece);
        laid.push_back(piece);
    }
    return laid;
}

/// A board with a template for every kind, each one cell and named after its value, and the four vehicles.
class City : public test::PlayTest {
protected:
    void SetUp() override {
        for (int k = 0; k < squareKinds; ++k) {
            // The footprints follow from scale and rotation, and a quarter turn swaps the extents:
            // the trainStation of 2 by 3 covers 3 cells along x and 2 along y.
            const char* shape = k == fireStation     ? "scale: [2, 2, 1]"
                                : k == mayorBuilding ? "scale: [1, 3, 1], rotation: 90"
                                : k == levelCrossing ? "scale: [3, 3, 1]"
                                : k == trainStation  ? "scale: [2, 3, 1], rotation: 90"
                                : k == farm          ? "scale: [4, 4, 1]"
                                                     : "";
            writeResource(fmt::format("city/kind_{}.yaml", k), fmt::format("{{name: kind{}, {}}}", k, shape));
        }
        for (int k = 0; k < 4; ++k) {
            // CarAI sits on a child of the vehicle, and driver() relies on that when it takes
            // child 0. The number is also the vehicle's place among the counts: 0 is a car, 2 a
            // boat, 3 a train.
            writeResource(fmt::format("city/vehicle_{}.yaml", k),
                          fmt::format("{{name: vehicle{0}, children: [{{name: body, CarAI: {{vehicule: {0}}}}}]}}", k));
        }
        start("BikeTest");
    }

    /// The board as the stored city gives it.
    Handle<CityBuildScript> open(const std::map<Cell, int>& cells, std::array<int, 4> counts = {}) {
        // The store must be filled before the board is spawned, because the board reads it when it
        // starts. Cells that are not passed keep what the store already had, so a test that opens
        // a second city has to pass the whole grid.
        for (const auto& [cell, kind] : cells)
            Preferences::setInt(CityBuildScript::cellKey(cell.first, cell.second), kind);
        for (int i = 0; i < 4; ++i)
            Preferences::setInt(CityBuildScript::vehicleKey(i), counts[static_cast<std::size_t>(i)]);
        std::string prefabs, vehicles;
        for (int k = 0; k < squareKinds; ++k) prefabs += fmt::format("{}\"@city/kind_{}\"", k ? ", " : "", k);
        for (int k = 0; k < 4; ++k) vehicles += fmt::format("{}\"@city/vehicle_{}\"", k ? ", " : "", k);
        const auto root = spawn(fmt::format(
            "{{name: town, children: [{{name: board, CityBuildScript: {{PrefabArray: [{}], CarTESTList: [{}]}}}}]}}",
            prefabs, vehicles));
        step();
        return engine::Scene::find("town/board")->getComponent<CityBuildScript>();
    }

    static std::set<const SceneObject*> pieces(const CityBuildScript& board) {
        // A piece stands in SquareList once for each cell it covers; the set of addresses counts
        // it once.
        std::set<const SceneObject*> found;
        for (const auto& column : board.SquareList) {
            for (const auto& piece : column) {
                if (piece) found.insert(piece.get());
            }
        }
        return found;
    }

    static Handle<CarAI> driver(const Handle<SceneObject>& vehicle) {
        return vehicle->transform().child(0).sceneObject().getComponent<CarAI>();
    }

    /// The cells that a vehicle drives to over that many seconds.
    std::vector<Cell> drive(const Handle<SceneObject>& vehicle, float seconds) {
        // A cell is added when it differs from the last one, so waiting adds nothing, while a cell
        // entered again later is listed again. The time is counted in frames, 60 to the second.
        std::vector<Cell> cells;
        const auto ai = driver(vehicle);
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            step();
            const Cell cell{ai->CurrentPositionX, ai->CurrentPositionY};
            if (cells.empty() || cells.back() != cell) cells.push_back(cell);
        }
        return cells;
    }

    /// A road ring over the cells 2..5 by 2..5, with one car on it.
    static std::map<Cell, int> ring() {
        // The corners open to where the ring goes on: curveRU at 2, 2 leads right to 3, 2 and up
        // to 2, 3, as y grows upward. Four corners and eight straight pieces make twelve cells.
        std::map<Cell, int> cells{{{2, 2}, curveRU}, {{5, 2}, curveLU}, {{5, 5}, curveLD}, {{2, 5}, curveRD}};
        for (int k = 3; k <= 4; ++k) {
            cells[{k, 2}] = cells[{k, 5}] = straightLR;
            cells[{2, k}] = cells[{5, k}] = straightUD;
        }
        return cells;
    }
};

TEST_F(City, AnEmptyStoreGivesAnEmptyBoard) {
    const auto board = open({});
    EXPECT_TRUE(pieces(*board).empty());
    EXPECT_TRUE(board->CarList.empty());
}

TEST_F(City, StoredPiecesComeBackOnceOverTheirFootprintAndADamagedCellIsSkipped) {
    // The stored cells name a kind and not an origin, so the board has to take the first cell it
    // meets as the origin and the others as covered. One piece per cell would give eight here
    // instead of three.
    std::map<Cell, int> cells{
        {{10, 7}, fireStation}, {{11, 7}, fireStation}, {{10, 8}, fireStation}, {{11, 8}, fireStation}};
    for (int x = 20; x <= 22; ++x) cells[{x, 4}] = mayorBuilding;
    cells[{3, 3}] = 99;             // No such kind.
    cells[{29, 19}] = fireStation;  // Its footprint would run past the corner.
    cells[{0, 0}] = straightLR;     // Row 0 loads.
    const auto board = open(cells);

    const auto station = board->pieceAt(10, 7);
    ASSERT_TRUE(station);
    EXPECT_EQ(station->name(), "kind51");
    // Whole coordinates are the centre of a cell, so a piece over 10 to 11 and 7 to 8 is centred
    // on 10.5, 7.5, and one over 20 to 22 on 21.
    EXPECT_THAT(station->transform().position(), test::isNear({10.5f, 7.5f, 0}));
    for (const Cell& cell : {Cell{11, 7}, Cell{10, 8}, Cell{11, 8}})
        EXPECT_EQ(board->pieceAt(cell.first, cell.second), station);
    const auto mayor = board->pieceAt(20, 4);
    ASSERT_TRUE(mayor);
    EXPECT_EQ(board->pieceAt(22, 4), mayor) << "Turned, it covers three cells along x.";
    EXPECT_FALSE(board->pieceAt(20, 5));
    EXPECT_THAT(mayor->transform().position(), test::isNear({21, 4, 0}));
    EXPECT_FALSE(board->pieceAt(3, 3));
    EXPECT_FALSE(board->pieceAt(29, 19));
    EXPECT_TRUE(board->pieceAt(0, 0));
    EXPECT_EQ(pieces(*board).size(), 3u);

    // Saving writes the board as it stands: the station again in the cells it covers, and -1 in
    // cell 3, 3, where the store had 99.
    board->Save();
    for (const Cell& cell : {Cell{10, 7}, Cell{11, 8}})
        EXPECT_EQ(Preferences::getInt(CityBuildScript::cellKey(cell.first, cell.second)), fireStation);
    EXPECT_EQ(Preferences::getInt(CityBuildScript::cellKey(3, 3)), -1);
}

TEST_F(City, TheResetEmptiesTheStoreAndVehiclesComeBackOnTheFirstRoadsInOrder) {
    std::map<Cell, int> cells;
    for (int x = 4; x <= 8; ++x) cells[{x, 6}] = straightLR;
    const auto board = open(cells, {2, -3, 1, 0});  // The second count is damaged.
    ASSERT_EQ(board->CarList.size(), 2u) << "The boat finds no water, and its count is kept.";
    EXPECT_EQ(board->CarList[0]->name(), "vehicle0");
    // The cars take one road cell after another from the left, so the two do not start on the same
    // spot.
    EXPECT_THAT(board->CarList[0]->transform().position(), test::isNear({4, 6, 0}));
    EXPECT_THAT(board->CarList[1]->transform().position(), test::isNear({5, 6, 0}));
    EXPECT_EQ(board->vehicles[2], 1);

    board->ClearAll();
    step();
    EXPECT_TRUE(pieces(*board).empty());
    EXPECT_TRUE(board->CarList.empty());
    // The default of 7 tells a stored value from a missing key. The reset has to write -1 and 0; a
    // key that was merely deleted would read as 7.
    for (int x = 0; x < CityBuildScript::SquareW; ++x) {
        for (int y = 0; y < CityBuildScript::SquareH; ++y)
            ASSERT_EQ(Preferences::getInt(CityBuildScript::cellKey(x, y), 7), -1);
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Preferences::getInt(CityBuildScript::vehicleKey(i), 7), 0);
}

TEST_F(City, AFootprintFitsOnlyOnTheBoardAboveRowZeroAndOnEmptyCells) {
    const auto board = open({{{6, 9}, straightLR}});
    // An odd extent is centred on the given cell and an even one reaches one cell further up, so 3
    // by 2 at 5, 4 covers columns 4 to 6 and rows 4 to 5. The offset leads from the cell to the
    // centre of the footprint, here half a cell up.
    board->SizeX = 3;
    board->SizeY = 2;
    Vector3 offset{9, 9, 9};
    ASSERT_TRUE(board->CheckIfCanBuild(5, 4, offset));
    EXPECT_EQ(offset, (Vector3{0, 0.5f, 0}));
    // A footprint that does not fit sets the offset back to zero. At 0, 4 it would begin in column
    // -1, at 5, 0 it would stand on row 0, at 6, 8 it would cover the road at 6, 9, and at 29, 4
    // it would reach column 30.
    EXPECT_FALSE(board->CheckIfCanBuild(0, 4, offset));
    EXPECT_EQ(offset, Vector3::zero());
    EXPECT_FALSE(board->CheckIfCanBuild(5, 0, offset));
    EXPECT_FALSE(board->CheckIfCanBuild(6, 8, offset)) << "The road is in the way.";
    EXPECT_TRUE(board->CheckIfCanBuild(28, 4, offset));
    EXPECT_FALSE(board->CheckIfCanBuild(29, 4, offset));

    const auto piece = spawn("{name: kind51}");
    board->Build(5, 4, piece);
    for (int x = 4; x <= 6; ++x) {
        for (int y = 4; y <= 5; ++y) EXPECT_EQ(board->pieceAt(x, y), piece);
    }
    // The cell given is the upper right corner of the piece, and still its opposite corner at 4, 4
    // is emptied. OldObjList gets one entry per cell, 3 times 2.
    board->ClearNextToPosition(6, 5, piece);
    EXPECT_EQ(board->OldObjList.size(), 6u);
    EXPECT_FALSE(board->pieceAt(4, 4));
    // The answer is the vehicle that can start there, 0 for a car on a road, or -1 for an empty
    // cell and for one off the board.
    EXPECT_EQ(board->CheckIfCanDeployCar(6, 9), 0);
    EXPECT_EQ(board->CheckIfCanDeployCar(6, 10), -1);
    EXPECT_EQ(board->CheckIfCanDeployCar(40, 10), -1);

    EXPECT_TRUE(CityBuildScript::IsGoodDivision(3, 20));
    EXPECT_TRUE(CityBuildScript::IsGoodDivision(9, 6));
    EXPECT_FALSE(CityBuildScript::IsGoodDivision(4, 3));
    EXPECT_FALSE(CityBuildScript::IsGoodDivision(4, 0)) << "It would never end.";
}

TEST_F(City, ACarGoesRoundARingAtACellASecond) {
    const auto board = open(ring(), {1, 0, 0, 0});
    ASSERT_EQ(board->CarList.size(), 1u);
    // At a cell a second, 12.5 seconds make about 13 entries with the start, and the bounds leave
    // some room around that. A car that turned back on the way could not reach all twelve cells in
    // this time.
    const auto cells = drive(board->CarList[0], 12.5f);
    const auto road = ring();
    for (const Cell& cell : cells) EXPECT_TRUE(road.contains(cell)) << cell.first << "," << cell.second;
    EXPECT_GE(cells.size(), 11u);
    EXPECT_LE(cells.size(), 14u);
    // The parentheses matter: with braces, std::set would be deduced as a set holding the two
    // iterators.
    EXPECT_EQ(std::set(cells.begin(), cells.end()).size(), 12u) << "It goes all the way round without turning back.";
}

TEST_F(City, AtAFourWayCrossingACarLeavesByEachOtherSideAlike) {
    const auto board = open({{{10, 10}, cross},
                             {{9, 10}, straightLR},
                             {{11, 10}, straightLR},
                             {{10, 9}, straightUD},
                             {{10, 11}, straightUD}},
                            {1, 0, 0, 0});
    const auto car = board->CarList.at(0);
    const auto ai = driver(car);
    std::map<Cell, int> exits;
    constexpr int trials = 600;
    for (int trial = 0; trial < trials; ++trial) {
        // Puts the car on the crossing as if it had just come from the left. Position, cell, the
        // piece under it and the piece it came from are all set again, because the step of the
        // trial before has changed them.
        car->transform().setPosition({10, 10, 0});
        ai->CurrentPositionX = ai->CurrentPositionY = 10;
        ai->WantedSpace = board->pieceAt(10, 10);
        ai->OldSpace = board->pieceAt(9, 10);
        step();
        ++exits[{ai->CurrentPositionX, ai->CurrentPositionY}];
    }
    EXPECT_FALSE(exits.contains({9, 10})) << "Not the way it came.";
    // Three equal exits get 200 of the 600 trials each, with a standard deviation of about 11.5. A
    // margin of 50 is more than four of those, so chance hardly fails the test.
    for (const Cell& cell : {Cell{11, 10}, Cell{10, 9}, Cell{10, 11}}) EXPECT_NEAR(exits[cell], trials / 3, 50);
}

TEST_F(City, ACarAtTheEndOfARoadTurnsBackAndNeverLeavesIt) {
    // The road ends among pieces that are not road: water below its last cell and a station
    // straight ahead. A car that asked merely for a filled cell would enter them. Three moves each
    // way fit into ten seconds, so the set should hold the whole road and nothing else.
    std::map<Cell, int> cells{{{6, 3}, waterLR}, {{7, 4}, fireStation}};
    for (int x = 3; x <= 6; ++x) cells[{x, 4}] = straightLR;
    const auto board = open(cells, {1, 0, 0, 0});
    const auto visited = drive(board->CarList.at(0), 10);
    std::set<Cell> seen(visited.begin(), visited.end());
    EXPECT_EQ(seen, (std::set<Cell>{{3, 4}, {4, 4}, {5, 4}, {6, 4}}));
}

TEST_F(City, ABoatPassesUnderARoadBridgeButNeverOntoTheRoadBeyondOne) {
    // Both bridges are of the same kind, so the bridge alone does not tell the boat whether it may
    // go on. Beyond 8 lies water at 9, beyond 12 a road at 13.
    std::map<Cell, int> cells{{{8, 12}, roadBridge}, {{12, 12}, roadBridge}, {{13, 12}, straightLR}};
    for (int x = 4; x <= 11; ++x) {
        if (x != 8) cells[{x, 12}] = waterLR;
    }
    const auto board = open(cells, {0, 0, 1, 0});
    const auto visited = drive(board->CarList.at(0), 30);
    std::set<Cell> seen(visited.begin(), visited.end());
    EXPECT_TRUE(seen.contains({9, 12})) << "Through the first bridge.";
    EXPECT_TRUE(seen.contains({4, 12})) << "And back.";
    EXPECT_FALSE(seen.contains({13, 12})) << "Onto the road.";
}

TEST_F(City, ATrainNeverEntersARailBridgeUpward) {
    // The rail goes on at 10, 7, so it is the bridge that turns the train back and not the end of
    // the track.
    std::map<Cell, int> cells{{{10, 6}, railBridgeUD}, {{10, 7}, railUD}};
    for (int y = 2; y <= 5; ++y) cells[{10, y}] = railUD;
    const auto board = open(cells, {0, 0, 0, 1});
    const auto visited = drive(board->CarList.at(0), 12);
    for (const Cell& cell : visited) EXPECT_LT(cell.second, 6);
}

TEST_F(City, AVehicleWhosePieceWentIntoTheBinTakesTheNextPieceThere) {
    std::map<Cell, int> cells;
    for (int x = 3; x <= 8; ++x) cells[{x, 4}] = straightLR;
    const auto board = open(cells, {1, 0, 0, 0});
    const auto ai = driver(board->CarList.at(0));
    stepSeconds(1.5f);
    const int x = ai->CurrentPositionX;
    const auto gone = ai->WantedSpace;
    engine::destroy(gone);
    const auto replacement = spawn(fmt::format("{{name: kind1, at: [{}, 4, 0]}}", x));
    board->Build(x, 4, replacement);
    // In the second step the vehicle finds its old piece gone and takes the one the board now
    // holds in that cell.
    step(2);  // The bin's piece goes at the end of the first.
    EXPECT_TRUE(ai->WantedSpace);
    const auto visited = drive(board->CarList.at(0), 6);
    EXPECT_GT(visited.size(), 2u) << "It drives on.";
}

TEST_F(City, APieceMadeMeanwhileTakesTheStoredPiecesItCoversWholeAndGivesWayToOneItWouldCut) {
    const Footprints sizes = open({})->footprints();
    const auto at = [&](int kind, int x, int y) { return pieceOf(sizes, kind, x, y); };
    // The store holds stored now, the board was opened on view, made is what stands on the board,
    // and merged is the expected result. A piece in made but not in view was laid meanwhile; one
    // in view but not in made was taken away.
    struct Case {
        std::string what;
        std::vector<Piece> stored, view, made, merged;
    };
    // Pieces laid meanwhile win if together they cover a stored piece whole, and give way if they
    // would leave a part of it. A removal counts if the store still holds that piece at that
    // place. The moved farm needs the removal first: the farm at 3, 3 has to be gone, or the one
    // at 4, 3 would cut it and give way.
    std::vector<Case> cases{
        {"a road over a stored road takes it",
         {at(straightLR, 4, 4)},
         {},
         {at(straightUD, 4, 4)},
         {at(straightUD, 4, 4)}},
        {"a station over a stored road takes it",
         {at(straightLR, 10, 10)},
         {},
         {at(fireStation, 10, 10)},
         {at(fireStation, 10, 10)}},
        {"four roads over a stored station take it",
         {at(fireStation, 10, 10)},
         {},
         {at(cross, 10, 10), at(cross, 11, 10), at(cross, 10, 11), at(cross, 11, 11)},
         {at(cross, 10, 10), at(cross, 11, 10), at(cross, 10, 11), at(cross, 11, 11)}},
        {"three roads over a stored station give way, one beside it stays",
         {at(fireStation, 10, 10)},
         {},
         {at(cross, 10, 10), at(cross, 11, 10), at(cross, 10, 11), at(cross, 12, 11)},
         {at(fireStation, 10, 10), at(cross, 12, 11)}},
        // The station made meanwhile would cut the second stored one, so it gives way, and then the roads would
        // cut the first.
        {"pieces that would cover a stored one whole give way with one beside them that would cut another",
         {at(fireStation, 10, 10), at(fireStation, 12, 10)},
         {},
         {at(cross, 10, 10), at(cross, 10, 11), at(fireStation, 11, 10)},
         {at(fireStation, 10, 10), at(fireStation, 12, 10)}},
        {"a piece taken away from the view goes from the store",
         {at(fireStation, 10, 10), at(straightLR, 5, 5)},
         {at(fireStation, 10, 10), at(straightLR, 5, 5)},
         {at(straightLR, 5, 5)},
         {at(straightLR, 5, 5)}},
        {"a piece taken away that the store does not hold leaves what it holds there",
         {at(straightLR, 20, 10)},
         {at(fireStation, 20, 10)},
         {},
         {at(straightLR, 20, 10)}},
        {"a piece moved on the view moves in the store",
         {at(farm, 3, 3)},
         {at(farm, 3, 3)},
         {at(farm, 4, 3)},
         {at(farm, 4, 3)}},
    };
    // A chain of stations, each made meanwhile over halves of two stored ones, with a road at one end that would cut
    // the last: every piece made gives way, one after the other, whichever way the chain runs in the order of the
    // scan. Stations and roads are square, so the chain is laid in each of the eight ways the board can be turned.
    const std::vector<Piece> chainStored{at(fireStation, 10, 10), at(fireStation, 12, 10), at(fireStation, 14, 10)};
    // From the far end: the station at 13 and the road at 15 cover three of the four cells of the
    // stored station at 14, so both give way. The stored one at 12 is then half covered, so the
    // station at 11 goes, and now the two roads at 10 would cut the first. A single pass running
    // against this order would stop too early.
    const std::vector<Piece> chainMade{at(cross, 10, 10), at(cross, 10, 11), at(fireStation, 11, 10),
                                       at(fireStation, 13, 10), at(cross, 15, 10)};
    for (int way = 0; way < 8; ++way) {
        const auto turn = [&](std::vector<Piece> pieces) {
            for (Piece& piece : pieces) {
                // The origin is the lowest corner, so mirroring has to allow for the extent: a
                // station over 10 to 11 lands on 14 to 15, and 25 - 10 - 1 gives 14. The swap of x
                // and y leaves the extents alone, which square pieces allow.
                if (way & 1) piece.x = 2 * 12 + 1 - piece.x - (piece.alongX - 1);
                if (way & 2) piece.y = 2 * 10 + 1 - piece.y - (piece.alongY - 1);
                if (way & 4) std::swap(piece.x, piece.y);
            }
            return pieces;
        };
        cases.push_back({fmt::format("a chain that gives way, laid the {} way", way),
                         turn(chainStored),
                         {},
                         turn(chainMade),
                         turn(chainStored)});
    }
    // The store put a piece of the same kind a cell away meanwhile: taking away the one of the view leaves it.
    for (const int kind : severalCells) {
        const Piece viewed = at(kind, 13, 6);
        for (const auto& [dx, dy] : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            // The two pieces are of one kind and can share cells, so a removal done cell by cell
            // would wipe part of the wrong one. For a station moved by 1, 0 that would be column
            // 14.
            const Piece moved = at(kind, 13 + dx, 6 + dy);
            cases.push_back({fmt::format("a {} taken away that the store moved by {}, {}", kind, dx, dy),
                             {moved},
                             {viewed},
                             {},
                             {moved}});
        }
    }
    for (const int kind : severalCells) {
        const Piece stored = at(kind, 13, 6);
        const Piece above = at(straightLR, 13, 6 + stored.alongY);
        // For a piece one cell high the upper and lower corners coincide, so its cases come twice.
        // The stored road that touches the piece from above has to come through unchanged.
        for (const auto& [x, y] : {Cell{13, 6}, Cell{13 + stored.alongX - 1, 6}, Cell{13, 6 + stored.alongY - 1},
                                   Cell{13 + stored.alongX - 1, 6 + stored.alongY - 1}})
            cases.push_back({fmt::format("a road on the corner {}, {} of a stored {}", x, y, kind),
                             {stored, above},
                             {},
                             {at(straightLR, x, y)},
                             {stored, above}});
    }
    for (const Case& c : cases)
        EXPECT_EQ(differences(CityBuildScript::merge(cityOf(c.stored), cityOf(c.view), cityOf(c.made), sizes),
                              cityOf(c.merged)),
                  "")
            << c.what;
}

TEST_F(City, EveryMergedCityIsOneThatPlayCouldHaveBuilt) {
    const Footprints sizes = open({})->footprints();
    // The fixed seed repeats the same rounds in every run, so a failure can be found again by its
    // round number.
    engine::Random::seed(35);
    for (int round = 0; round < 300; ++round) {
        std::vector<Piece> stored;
        layRandom(stored, sizes, 30);
        // The view the city was opened on: nothing, as when the store was held from the start, or what an older
        // store held.
        std::vector<Piece> view;
        if (round % 2) {
            // About half of the stored pieces were there when the city was opened; the others came
            // into the store later. The five tries after this add pieces that the store may not
            // hold.
            for (const Piece& piece : stored) {
                if (engine::Random::range(0, 2)) view.push_back(piece);
            }
            layRandom(view, sizes, 5);
            // The store moved some of them meanwhile by a cell: another piece of the same kind.
            for (Piece& piece : stored) {
                if (engine::Random::range(0, 4) || std::ranges::find(view, piece) == view.end()) continue;
                Piece moved = piece;
                (engine::Random::range(0, 2) ? moved.x : moved.y) += engine::Random::range(0, 2) ? 1 : -1;
                const bool fits = moved.x >= 0 && moved.y >= 1 &&
                                  CityBuildScript::onBoard(moved.x + moved.alongX - 1, moved.y + moved.alongY - 1) &&
                                  std::ranges::none_of(stored, [&](const Piece& other) {
                                      // piece refers into stored, so its address tells it from the
                                      // others. Without this test a farm moved by one cell would
                                      // be blocked by its own old place.
                                      return &other != &piece && overlap(moved, other);
                                  });
                if (fits) piece = moved;
            }
        }
        // What the child made on it: some of it taken away, some laid. One laid again as it was is no change.
        std::vector<Piece> made;
        for (const Piece& piece : view) {
            if (engine::Random::range(0, 4)) made.push_back(piece);
        }
        layRandom(made, sizes, 15);
        // The returned lambda keeps a reference to the list, which has to outlive it, as view and
        // made do.
        const auto lacking = [](const std::vector<Piece>& city) {
            return [&city](const Piece& piece) { return std::ranges::find(city, piece) == city.end(); };
        };
        // Taken from the lists of pieces, whereas merge() is given cells and has to find the
        // pieces itself, so the expectation does not lean on the code under test.
        std::vector<Piece> fresh, takenAway;
        std::ranges::copy_if(made, std::back_inserter(fresh), lacking(view));
        std::ranges::copy_if(view, std::back_inserter(takenAway), lacking(made));
        const Cells merged = CityBuildScript::merge(cityOf(stored), cityOf(view), cityOf(made), sizes);

        // It is made of whole pieces, stored or made meanwhile, that lie apart.
        std::vector<Piece> standing;
        for (const auto* pieces : {&stored, &fresh}) {
            for (const Piece& piece : *pieces) {
                // The same piece can be both stored and laid meanwhile. It is listed once, since a
                // second copy would count as an overlap.
                if (holds(merged, piece) && std::ranges::find(standing, piece) == standing.end())
                    standing.push_back(piece);
            }
        }
        for (std::size_t i = 0; i < standing.size(); ++i) {
            for (std::size_t j = i + 1; j < standing.size(); ++j)
                ASSERT_FALSE(overlap(standing[i], standing[j]))
                    << round << ": " << standing[i].kind << " and " << standing[j].kind << " share a cell";
        }
        // As the standing pieces lie apart, painting them again must give the merged grid. A
        // difference would be a cell left over from a piece that was cut.
        ASSERT_EQ(differences(merged, cityOf(standing)), "") << round;
        // Opened again now and then, every one of them stands whole where the merged city says.
        if (round % 10 == 0) {
            // Empty cells are passed too, as -1, so nothing from an earlier round stays in the
            // store.
            std::map<Cell, int> cells;
            for (int x = 0; x < CityBuildScript::SquareW; ++x) {
                for (int y = 0; y < CityBuildScript::SquareH; ++y) cells[{x, y}] = cellOf(merged, x, y);
            }
            // The last town has to go first, because open() finds its board by name.
            engine::destroy(engine::Scene::find("town"));
            const auto board = open(cells);
            std::map<const SceneObject*, std::vector<Cell>> held;
            for (int x = 0; x < CityBuildScript::SquareW; ++x) {
                for (int y = 0; y < CityBuildScript::SquareH; ++y) {
                    const auto piece = board->pieceAt(x, y);
                    ASSERT_EQ(piece ? board->kindOf(piece) : -1, cellOf(merged, x, y))
                        << round << ": " << x << ", " << y;
                    if (piece) held[piece.get()].push_back({x, y});
                }
            }
            ASSERT_EQ(held.size(), standing.size()) << round;
            for (const auto& [piece, at] : held) {
                // The scan goes column by column and upward in each, so the first cell noted for a
                // piece is its lowest corner, which is its origin.
                const Piece& origin = *std::ranges::find_if(
                    standing, [&](const Piece& p) { return p.x == at[0].first && p.y == at[0].second; });
                ASSERT_EQ(std::ssize(at), origin.alongX * origin.alongY) << round << ": " << piece->name();
                for (const auto& [x, y] : at) ASSERT_TRUE(covers(origin, x, y)) << round << ": " << piece->name();
            }
        }

        // Every stored cell that no piece made meanwhile covers where it stands is kept, unless that very piece was
        // taken away: under one that gave way too.
        const auto underFresh = [&](int x, int y) {
            return std::ranges::any_of(fresh,
                                       [&](const Piece& piece) { return covers(piece, x, y) && holds(merged, piece); });
        };
        const Cells before = cityOf(stored);
        for (int x = 0; x < CityBuildScript::SquareW; ++x) {
            for (int y = 0; y < CityBuildScript::SquareH; ++y) {
                if (underFresh(x, y)) continue;
                // Compares kind and place together: a piece that the store moved meanwhile is not
                // the one taken away, so its cells are expected to stay.
                const bool gone = std::ranges::any_of(takenAway, [&](const Piece& piece) {
                    return covers(piece, x, y) && std::ranges::find(stored, piece) != stored.end();
                });
                ASSERT_EQ(cellOf(merged, x, y), gone ? -1 : cellOf(before, x, y)) << round << ": " << x << ", " << y;
            }
        }
        // Every piece made meanwhile is there, or gave way to a whole stored one.
        for (const Piece& piece : fresh) {
            // The stored piece in the way must itself have come through whole, so a new piece that
            // vanished without cause fails here.
            ASSERT_TRUE(holds(merged, piece) ||
                        std::ranges::any_of(
                            stored, [&](const Piece& other) { return overlap(piece, other) && holds(merged, other); }))
                << round << ": " << piece.kind << " at " << piece.x << ", " << piece.y;
        }
    }
}

}  // namespace
}  // namespace tovemark::CityBuilder
