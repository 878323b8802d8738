/*
 * Names the fields of both card records. `GameCardDynamicStats` has lower-case keys with
 * capitalised aliases, and the aliases match the keys of `CardStatsData`.
 */
#include "framework/cards/CardStats.h"

namespace Zelkra {

void GameCardDynamicStats::Describe(Engine::Class<GameCardDynamicStats>& type) {
    type.Field("id", &GameCardDynamicStats::Id).Alias("Id");
    type.Field("count", &GameCardDynamicStats::Count).Alias("Count");
    type.Field("level", &GameCardDynamicStats::Level).Alias("Level");
}

void CardStatsData::Describe(Engine::Class<CardStatsData>& type) {
    type.Field("Id", &CardStatsData::Id).Field("Count", &CardStatsData::Count).Field("Level", &CardStatsData::Level);
}

} // namespace Zelkra
