/*
 * Binds the item types and the item value to their data names, which differ from the member names
 * in places, so a member can be renamed without touching the data.
 */
#include "map/interaction/PickableItems.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "framework/currencies/GameCurrency.h"

using namespace Engine;

namespace Dorevi {

void PickableItemType::Describe(Class<PickableItemType>& type) {
    type.Required("Icon", &PickableItemType::m_Icon).Required("Sound", &PickableItemType::Sound);
}
ENGINE_CLASS(PickableItemType, Asset);

void CurrencyPickableItemType::Describe(Class<CurrencyPickableItemType>& type) {
    // Icon and Sound are described by the base type, which the registration below names.
    type.Required("Currency", &CurrencyPickableItemType::Currency);
}
ENGINE_CLASS(CurrencyPickableItemType, PickableItemType);

void PickableItem::Describe(Class<PickableItem>& type) {
    type.Required("Type", &PickableItem::m_PickableItemType).Required("Count", &PickableItem::m_Count);
}

} // namespace Dorevi
