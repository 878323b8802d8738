/*
 * Shows a card's name, icon and colour, and builds a panel of such views. UnlocksPanel chooses the
 * prefab for a card in Instantiete and fills the view in SetupPrefab, through the same SetCard
 * that MostUsedPanel's cards use.
 */
#include "ui/league/UsedCardPrefab.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void UsedCardPrefab::Describe(Class<UsedCardPrefab>& type) {
    type.Required("CardGraphic", &UsedCardPrefab::m_CardGraphic)
        .Required("CardName", &UsedCardPrefab::m_CardName)
        .Field("ColorObjects", &UsedCardPrefab::m_ColorObjects);
}
ENGINE_CLASS(UsedCardPrefab, Component);

void UsedCardPrefab::SetCard(std::string name, Ref<Sprite> icon, Color color) {
    m_CardName->SetText(std::move(name));
    m_CardGraphic->SetSprite(std::move(icon));
    // The exchange returns the old flag, so Init runs on the first call only, before any part is
    // tinted. Run later, it would meet parts that already carry another card's colour.
    if (!std::exchange(m_KnowsOwnColors, true)) {
        std::ranges::for_each(m_ColorObjects, &ColoredObject::Init);
    }
    for (const ColoredObject& part : m_ColorObjects) {
        // Clear means no tint here: the parts return to their own colours and do not turn
        // transparent.
        color == Color::Clear() ? part.RestoreColor() : part.SetColor(color);
    }
}

void UnlocksPanel::Describe(Class<UnlocksPanel>& type) {
    type.Include<GenericItemPanel>().Required("SpellPrefab", &UnlocksPanel::m_SpellPrefab);
}
ENGINE_CLASS(UnlocksPanel, Component);

Ref<UsedCardPrefab> UnlocksPanel::Instantiete(const Card& card) {
    // Only spells have a prefab of their own; any other type takes m_Prefab.
    return Instantiate(card.Type == CardType::Spell ? m_SpellPrefab : m_Prefab, m_PanelContent);
}

void UnlocksPanel::SetupPrefab(const Card& card, UsedCardPrefab& view) {
    view.SetCard(card.Name, card.Icon, card.Color);
}

} // namespace Dorevi
