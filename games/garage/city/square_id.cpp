/*
 * Sorts the tile numbers of saved cities into networks with networkOf, whose result mayStand takes
 * to tell which vehicles fit, None fitting nothing.
 */
#include "games/garage/city/square_id.h"

namespace tovemark::CityBuilder {

Network networkOf(int kind) {
    // The run from 0 to 14 has a gap at 7, a road bridge; 76, StoneFlore, counts as road.
    if ((kind >= 0 && kind <= 6) || (kind >= 8 && kind <= 14) || kind == 76) return Network::Road;
    if ((kind >= 15 && kind <= 21) || kind == 24 || kind == 73) return Network::Water;
    if (kind >= 30 && kind <= 36) return Network::Rail;
    if (kind == 7 || kind == 70) return Network::RoadBridge;
    if (kind == 37 || kind == 82) return Network::Crossing;
    if (kind == 40 || kind == 41) return Network::RailBridge;
    return Network::None;
}

bool mayStand(int vehicle, Network network) {
    switch (network) {
        case Network::Road: return vehicle == 0 || vehicle == 1;
        case Network::Water: return vehicle == 2;
        case Network::Rail: return vehicle >= 3;
        case Network::RoadBridge: return vehicle >= 0 && vehicle <= 2;
        case Network::Crossing: return vehicle == 0 || vehicle == 1 || vehicle >= 3;
        case Network::RailBridge: return vehicle >= 2;
        case Network::None: return false;
    }
    // Reached only by a Network cast from some other number.
    return false;
}

}  // namespace tovemark::CityBuilder
