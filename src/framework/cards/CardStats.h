#pragma once

#include "engine/Engine.h"

namespace Zelkra {

/// What the player has of one card. The store shares it with everyone who holds that card, so they see each change.
struct GameCardDynamicStats {
    static void Describe(Engine::Class<GameCardDynamicStats>& type);

    bool operator==(const GameCardDynamicStats&) const = default;

    int Id = 0;
    int Count = 0; ///< All that were ever collected; upgrades spend none.
    int Level = 0; ///< From 1.
};

/// The same, as older saves wrote it.
struct CardStatsData {
    static void Describe(Engine::Class<CardStatsData>& type);

    static CardStatsData FromData(const GameCardDynamicStats& state) { return {state.Id, state.Count, state.Level}; }
    GameCardDynamicStats ToData() const { return {Id, Count, Level}; }

    int Id = 0;
    int Count = 0;
    int Level = 0;
};

} // namespace Zelkra
