#pragma once

#include <array>
#include <string_view>

namespace tovemark::diceRace {

/// What a race writes to the log besides its winner.
enum class Trace { none, turns, moves };

/// Who is asked to end a race before the menu scene is loaded directly.
enum class Exit { none, freeTvThenManager, manager, freeTv };

/// How one race differs from the others. Its squares, arrows and wheel sectors come with its board.
struct Variant {
    std::string_view name;
    std::string_view menuName = name;

    bool touchDown = false;     ///< Its buttons act at the press, and not at the click.
    bool stepWheel = false;     ///< A wheel takes the place of the dice.
    float slowestSpin = 50.1f;  ///< Of the move wheel, in degrees a frame.
    float fastestSpin = 60.7f;
    bool seedsSpinByClock = false;
    bool opaqueCards = false;    ///< Its card pictures are decoded without alpha.
    bool stepTextToTop = false;  ///< A card's step text goes back to the top of the scene, not beside the game.

    bool libraryClick = false;  ///< All buttons click through the library, and nothing else does.
    bool diceClicks = false;
    bool firework2D = true;
    bool fireworkOneShot = true;
    bool clapOneShot = false;
    bool playSetsVolume = false;
    Trace trace = Trace::none;

    bool restoresMusic = false;
    bool hidesTakenColour = true;
    bool backQuitsOnMainScreen = false;
    bool aimsDragManager = false;
    float menuLingers = 0;  ///< Seconds for which the menu stays enabled after the game has begun.
    Exit exit = Exit::manager;
    std::string_view menuScene = "BoardGameScene";
};

inline constexpr std::array variants{
    Variant{.name = "tovemark.Police",
            .touchDown = true,
            .slowestSpin = 40,
            .fastestSpin = 55,
            .diceClicks = true,
            .playSetsVolume = true,
            .backQuitsOnMainScreen = true,
            .exit = Exit::freeTvThenManager},
    Variant{.name = "FireGame", .stepWheel = true, .stepTextToTop = true, .trace = Trace::turns, .menuLingers = 0.25f},
    Variant{.name = "LuckyUnLucky",
            .touchDown = true,
            .seedsSpinByClock = true,
            .libraryClick = true,
            .fireworkOneShot = false,
            .trace = Trace::moves,
            .restoresMusic = true,
            .hidesTakenColour = false,
            .exit = Exit::none},
    Variant{.name = "NewLuckyUnLucky",
            .menuName = "ToddlerFlyGame",
            .touchDown = true,
            .seedsSpinByClock = true,
            .diceClicks = true,
            .trace = Trace::moves,
            .menuScene = "BoardGame_LuckyUnlucky"},
    Variant{.name = "NewFlyGame",
            .opaqueCards = true,
            .firework2D = false,
            .clapOneShot = true,
            .aimsDragManager = true,
            .exit = Exit::freeTv},
};

}  // namespace tovemark::diceRace
