/*
 * Fills the hero's row of army slots, with a bounce and a sound for a placed card, and decides
 * which slots are locked. Initialize must come before ShowEmpty, which needs the slot views as
 * well as the player and configuration services.
 */
#include "ui/cards/slots/HeroArmyCardsPanel.h"

#include "engine/audio/Audio.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "profile/heroes/HeroConfigurations.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/ScriptableConfiguration.h"

using namespace Engine;

namespace Dorevi {

void HeroArmyCardSlot::Describe(Class<HeroArmyCardSlot>& type) {
    type.Include<CardSlot>();
}
ENGINE_CLASS(HeroArmyCardSlot, Component);

void HeroArmyCardSlot::FillSlot(ArmyStackCard card) {
    // Comes first, so the view is already visible when it bounces. A card put in by SetCard skips
    // this method and appears without bounce or sound.
    CardSlot::FillSlot(std::move(card));
    const Ref<Transform> view = CardFill()->GetTransform();
    // A bounce still running from an earlier card would otherwise work against the new scale.
    Tweens::Kill(view);
    view->SetLocalScale(1.18f);
    Tweens::Scale(view, 1, 0.25f).SetEase(Ease::OutBack);
    Audio::Play("sounds/card-place");
}

void HeroArmyCardsPanel::Describe(Class<HeroArmyCardsPanel>& type) {
    type.Include<SlotsPanel>();
}
ENGINE_CLASS(HeroArmyCardsPanel, Component);

void HeroArmyCardsPanel::Initialize(IDoreviGameContext& context) {
    SlotsPanel::Initialize(context);
    m_PlayerDorevi = context.ServiceLocator().Require<IPlayerDorevi>();
    m_Configuration = context.ServiceLocator().Require<IDoreviConfiguration>();
}

void HeroArmyCardsPanel::ShowEmpty() {
    Clear();
    // The slot count is read on each call, so this must be called again to show a newly earned
    // slot.
    Init(m_PlayerDorevi->HeroUnitSlots(), [this](int index) { return GetUnitSlotUnlockValue(index); });
}

int HeroArmyCardsPanel::GetUnitSlotUnlockValue(int index) const {
    return m_Configuration->HeroConfig()->GetUnitSlotUnlockRank(index);
}

} // namespace Dorevi
