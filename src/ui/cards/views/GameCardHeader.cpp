/*
 * Shows a card's face, either alone or inside a detail view with level and description. CardDetail
 * hands the card to its GameCardHeader and its level panel, and picks the source of the level by
 * whether the card is a concrete one. ColorizeComponent stands apart and passes one colour on to a
 * list of objects.
 */
#include "ui/cards/views/GameCardHeader.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "framework/assets/IdTables.h"
#include "ui/cards/views/UpgradePanels.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void GameCardHeader::Describe(Class<GameCardHeader>& type) {
    type.Field("Caption", &GameCardHeader::m_Caption)
        .Field("TypeIcon", &GameCardHeader::m_TypeIcon)
        .Field("Type", &GameCardHeader::m_Type)
        .Field("UnitIcon", &GameCardHeader::m_UnitIcon)
        .Field("Rarity", &GameCardHeader::m_Rarity)
        .Field("RarityColored", &GameCardHeader::m_RarityColored)
        .Field("RarityPanel", &GameCardHeader::m_RarityPanel)
        .Field("RarityPanelGraphics", &GameCardHeader::m_RarityPanelGraphics)
        .Field("RarityLevel", &GameCardHeader::m_RarityLevel)
        .Field("RarityLevelGraphics", &GameCardHeader::m_RarityLevelGraphics)
        .Field("CardLevel", &GameCardHeader::m_CardLevel)
        .Field("CardCount", &GameCardHeader::m_CardCount);
}
ENGINE_CLASS(GameCardHeader, Component);

// The stats are read during the call and not kept, so a pointer to a card's current state is
// enough. A card without a type leaves the previous type icon and text in place, which matters
// when a header is reused. A rarity is required, as it is dereferenced unchecked.
void GameCardHeader::Show(const IGameCard& card, const GameCardDynamicStats* stats) {
    ShowText(m_Caption, card.Name());
    ShowSprite(m_UnitIcon, card.Icon());
    if (const Ref<GameCardType> cardType = card.Type()) {
        ShowSprite(m_TypeIcon, cardType->Icon);
        ShowText(m_Type, cardType->Name());
    }
    if (stats) {
        ShowText(m_CardLevel, stats->Level);
        ShowText(m_CardCount, stats->Count);
    }

    const Ref<GameCardRarity> rarity = card.Rarity();
    ShowText(m_Rarity, rarity->Name());
    // The list may have empty entries, which are skipped.
    for (const Ref<Image>& image : m_RarityColored) {
        if (image) {
            image->SetColor(rarity->Color);
        }
    }
    // The panel is optional, but where it is set its graphics table must be set too, because the
    // sprite is looked up there by the rarity's value.
    if (m_RarityPanel) {
        m_RarityPanel->SetSprite(m_RarityPanelGraphics->GetGraphic(rarity->Value));
    }
    if (m_RarityLevel) {
        m_RarityLevel->SetSprite(m_RarityLevelGraphics->GetGraphic(rarity->Value));
    }
}

void CardDetail::Describe(Class<CardDetail>& type) {
    type.Required("CardHeader", &CardDetail::m_CardHeader)
        .Required("LevelPanel", &CardDetail::m_LevelPanel)
        .Field("Description", &CardDetail::m_Description)
        .Field("Title", &CardDetail::m_Title);
}
ENGINE_CLASS(CardDetail, Component);

// The overload is chosen by the static type: a concrete card passed as an IGameCard reference
// takes the other one and shows no current level or count.
void CardDetail::SetCard(const IConcreteCard& card) {
    ShowText(m_Title, card.Name());
    m_CardHeader->Show(card, &card.CurrentState());
    m_LevelPanel->Show(card);
    SetDescription(card.Description());
}

void CardDetail::SetCard(const IGameCard& card) {
    ShowText(m_Title, card.Name());
    m_CardHeader->Show(card);
    // There is no current state to read a level from, so the level panel gets the card's rarity
    // instead.
    m_LevelPanel->SetLevel(*card.Rarity());
    SetDescription(card.Description());
}

void ColorizeComponent::Describe(Class<ColorizeComponent>& type) {
    type.Field("ColorObjects", &ColorizeComponent::m_ColorObjects);
}
ENGINE_CLASS(ColorizeComponent, Component);

void ColorizeComponent::Show(Color color) {
    for (const ColoredObject& object : m_ColorObjects) {
        object.SetColor(color);
    }
}

} // namespace Dorevi
