#pragma once

#include "economy/chests/ChestViewEvents.h"
#include "framework/currencies/CurrencyChange.h"
#include "framework/screens/BasePopupScreen.h"

namespace Dorevi {

class ChestOfferDetail;
class DoreviChestSlot;

/// Offers to open the chest of a slot at once, for a price.
class ChestUnlockPopup final : public Zelkra::BasePopupScreen,
                               public ChestUnlockPopupEvents,
                               public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<ChestUnlockPopup>& type);

    void Initialize(IDoreviGameContext& context) override;
    Engine::Ref<ChestUnlockPopup> WithParams(Engine::Ref<DoreviChestSlot> chest, Zelkra::CurrencyChange price);
    /// Pays, or leads a player who cannot to the shop.
    void UnlockClick();

private:
    Engine::Ref<ChestOfferDetail> m_OfferDetail;
    Zelkra::CurrencyChange m_Cost;
    Engine::Ref<DoreviChestSlot> m_Chest;
};

} // namespace Dorevi
