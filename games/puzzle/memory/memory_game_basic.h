#pragma once

#include "app/game/game.h"
#include "games/puzzle/memory/memory_rules.h"

namespace tovemark {

/// The memory game that lies in a hub's own scene: boards of one size, without a score or an end.
class MemoryGameBasic : public quern::componentExtended, public iHostedGame, public MemoryRules {
public:
    static inline Handle<MemoryGameBasic> singleton;

    static void describe(engine::TypeBuilder<MemoryGameBasic>& type);

    void LoadGame() override { loadCards(SpriteAtlases); }
    void QuitGame() { unloadCards(); }
    /// Loads the cards and deals, or unloads them.
    void setActive(bool active) override;
    /// Goes over to the large board.
    void ResetGame();

    /// The newest finger always takes over.
    bool assignPointer(quern::inputPointer2& pointer) override;

    void onWake() override;
    void onFrame() override { step(); }

    std::vector<std::string> SpriteAtlases;

private:
    void finishBoard() override { NewBoard(); }
};

}  // namespace tovemark
