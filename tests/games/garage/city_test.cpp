#include <fmt/format.h>

#include <map>
#include <set>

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
constexpr int straightLR = 1, straightUD = 2, curveLD = 3, curveLU = 4, curveRD = 5, curveRU = 6, cross = 0;
constexpr int roadBridge = 7, waterLR = 16, railUD = 32, railBridgeUD = 41;

/// A board with a template for every kind, each one cell and named after its value, and the four vehicles.
class City : public test::PlayTest {
protected:
    void SetUp() override {
        for (int k = 0; k < squareKinds; ++k) {
            const char* shape = k == fireStation     ? "scale: [2, 2, 1]"
                                : k == mayorBuilding ? "scale: [1, 3, 1], rotation: 90"
                                                     : "";
            writeResource(fmt::format("city/kind_{}.yaml", k), fmt::format("{{name: kind{}, {}}}", k, shape));
        }
        for (int k = 0; k < 4; ++k) {
            writeResource(fmt::format("city/vehicle_{}.yaml", k),
                          fmt::format("{{name: vehicle{0}, children: [{{name: body, CarAI: {{vehicule: {0}}}}}]}}", k));
        }
        start("BikeTest");
    }

    /// The board as the stored city gives it.
    Handle<CityBuildScript> open(const std::map<Cell, int>& cells, std::array<int, 4> counts = {}) {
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
    EXPECT_THAT(board->CarList[0]->transform().position(), test::isNear({4, 6, 0}));
    EXPECT_THAT(board->CarList[1]->transform().position(), test::isNear({5, 6, 0}));
    EXPECT_EQ(board->vehicles[2], 1);

    board->ClearAll();
    step();
    EXPECT_TRUE(pieces(*board).empty());
    EXPECT_TRUE(board->CarList.empty());
    for (int x = 0; x < CityBuildScript::SquareW; ++x) {
        for (int y = 0; y < CityBuildScript::SquareH; ++y)
            ASSERT_EQ(Preferences::getInt(CityBuildScript::cellKey(x, y), 7), -1);
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Preferences::getInt(CityBuildScript::vehicleKey(i), 7), 0);
}

TEST_F(City, AFootprintFitsOnlyOnTheBoardAboveRowZeroAndOnEmptyCells) {
    const auto board = open({{{6, 9}, straightLR}});
    board->SizeX = 3;
    board->SizeY = 2;
    Vector3 offset{9, 9, 9};
    ASSERT_TRUE(board->CheckIfCanBuild(5, 4, offset));
    EXPECT_EQ(offset, (Vector3{0, 0.5f, 0}));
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
    board->ClearNextToPosition(6, 5, piece);
    EXPECT_EQ(board->OldObjList.size(), 6u);
    EXPECT_FALSE(board->pieceAt(4, 4));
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
    const auto cells = drive(board->CarList[0], 12.5f);
    const auto road = ring();
    for (const Cell& cell : cells) EXPECT_TRUE(road.contains(cell)) << cell.first << "," << cell.second;
    EXPECT_GE(cells.size(), 11u);
    EXPECT_LE(cells.size(), 14u);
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
        car->transform().setPosition({10, 10, 0});
        ai->CurrentPositionX = ai->CurrentPositionY = 10;
        ai->WantedSpace = board->pieceAt(10, 10);
        ai->OldSpace = board->pieceAt(9, 10);
        step();
        ++exits[{ai->CurrentPositionX, ai->CurrentPositionY}];
    }
    EXPECT_FALSE(exits.contains({9, 10})) << "Not the way it came.";
    for (const Cell& cell : {Cell{11, 10}, Cell{10, 9}, Cell{10, 11}}) EXPECT_NEAR(exits[cell], trials / 3, 50);
}

TEST_F(City, ACarAtTheEndOfARoadTurnsBackAndNeverLeavesIt) {
    std::map<Cell, int> cells{{{6, 3}, waterLR}, {{7, 4}, fireStation}};
    for (int x = 3; x <= 6; ++x) cells[{x, 4}] = straightLR;
    const auto board = open(cells, {1, 0, 0, 0});
    const auto visited = drive(board->CarList.at(0), 10);
    std::set<Cell> seen(visited.begin(), visited.end());
    EXPECT_EQ(seen, (std::set<Cell>{{3, 4}, {4, 4}, {5, 4}, {6, 4}}));
}

TEST_F(City, ABoatPassesUnderARoadBridgeButNeverOntoTheRoadBeyondOne) {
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
    step(2);  // The bin's piece goes at the end of the first.
    EXPECT_TRUE(ai->WantedSpace);
    const auto visited = drive(board->CarList.at(0), 6);
    EXPECT_GT(visited.size(), 2u) << "It drives on.";
}

}  // namespace
}  // namespace tovemark::CityBuilder
