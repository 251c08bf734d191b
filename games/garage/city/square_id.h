#pragma once

// The city's tile kinds. Their values are the numbers that saved cities hold, so their order never changes.

#include <array>
#include <string_view>

namespace tovemark::CityBuilder {

enum class SquareID {
    ACrossRoad,
    AstraitRoadLR,
    AstraitRoadUD,
    ARoadCurvLD,
    ARoadCurvLU,
    ARoadCurvRD,
    ARoadCurvRU,
    AstraitRoadBUD,
    GCrossRoad,
    GstraitRoadLR,
    GstraitRoadUD,
    GRoadCurvLD,
    GRoadCurvLU,
    GRoadCurvRD,
    GRoadCurvRU,
    WCrossRoad,
    WstraitRoadLR,
    WstraitRoadUD,
    WRoadCurvLD,
    WRoadCurvLU,
    WRoadCurvRD,
    WRoadCurvRU,
    WBeach,
    WBeach2,
    Water,
    Bridge,
    WBeachCurvLD,
    WBeachCurvLU,
    WBeachCurvRD,
    WBeachCurvRU,
    RCrossRailway,
    RstraitRailwayLR,
    RstraitRailwayUD,
    RRailwayCurvLD,
    RRailwayCurvLU,
    RRailwayCurvRD,
    RRailwayCurvRU,
    RCrossRoadX2,
    RailwayLight1,
    RailwayLight2,
    RRailwayBLR,
    RRailwayBUD,
    Rock,
    Tree1,
    Tree2,
    Tree3,
    Tree4,
    Tree5,
    Tunel,
    WaterPark,
    BeachHouse,
    FireStation,
    IceCream,
    MayorBuilding,
    PoliceStation,
    TrianStation,
    WindMill,
    Fladder,
    Church,
    Bakery,
    Construction,
    Factory,
    Farm,
    Stadium,
    GasStation,
    Docks,
    LigthHouse,
    FishPole,
    PinkHouse,
    Zoo,
    AstraitRoadBLR,
    Field,
    Forest,
    WCrossRoad2,
    WBeach3,
    Wbeach4,
    StoneFlore,
    Fonten,
    RecycelStation,
    Rocks,
    RedFlowers,
    YelowFlowers,
    CrossRoadsX3,
};

inline constexpr int squareKinds = 83;

/// The networks that vehicles drive on, as the board reports them; -1 for scenery and buildings.
enum class Network { None = -1, Road, Water, Rail, RoadBridge, Crossing, RailBridge };

/// The network of a tile kind's value; None for values that are no kind.
Network networkOf(int kind);

/// Whether a vehicle of that template (0 and 1 cars, 2 the boat, 3 and above the train) may stand on a network.
bool mayStand(int vehicle, Network network);

}  // namespace tovemark::CityBuilder
