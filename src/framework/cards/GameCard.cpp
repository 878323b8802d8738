/*
 * Names the fields of rarities, card types, card definitions and level rows for content. The
 * header only declares `Sprite`, so its full type is included here. The list of level rows is
 * described by the `GameCard` template instead.
 */
#include "framework/cards/GameCard.h"

#include "engine/render/Sprite.h"

namespace Zelkra {

void GameCardRarity::Describe(Engine::Class<GameCardRarity>& type) {
    type.Field("Label", &GameCardRarity::Label)
        .Field("Value", &GameCardRarity::Value)
        .Field("Color", &GameCardRarity::Color);
}
ENGINE_CLASS(GameCardRarity, Engine::Asset);

void GameCardType::Describe(Engine::Class<GameCardType>& type) {
    type.Field("Label", &GameCardType::Label).Field("Icon", &GameCardType::Icon);
}
ENGINE_CLASS(GameCardType, Engine::Asset);

// Keys and members differ: `Rarity` fills `CardRarity` and `Icon` fills `CardIcon`. Content
// depends on the keys, so they must stay when a member is renamed.
void ScriptableGameCard::Describe(Engine::Class<ScriptableGameCard>& type) {
    type.Field("Id", &ScriptableGameCard::m_Id)
        .Field("Rarity", &ScriptableGameCard::CardRarity)
        .Field("CardName", &ScriptableGameCard::CardName)
        .Field("Icon", &ScriptableGameCard::CardIcon)
        .Field("Description", &ScriptableGameCard::CardDescription)
        .Field("CardType", &ScriptableGameCard::CardType);
}
ENGINE_CLASS(ScriptableGameCard, Engine::Asset);

void GameCardLevelAtributes::Describe(Engine::Class<GameCardLevelAtributes>& type) {
    type.Field("Level", &GameCardLevelAtributes::Level);
}

} // namespace Zelkra
