/*
 * Fills the views for currency, heroes and cards, and creates or removes them under a parent.
 * CreateRewardView lets the prefab service choose a view for the reward and hands it the reward
 * with its novelty; the SetupDetails overrides put name, amount and icon into the shared detail
 * part and add what is special to their kind.
 */
#include "ui/rewards/views/RewardViews.h"

#include "economy/rewards/RewardAmounts.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "ui/cards/views/GameCardHeader.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

// The cast is to a reference, so a reward that is not a card throws std::bad_cast instead of
// giving null. The hero and card views must therefore get card rewards only.
const ScriptableGameCard& CardOf(const RewardAmount& reward) {
    return *dynamic_cast<const CardRewardAmount&>(reward).GameCard();
}

} // namespace

ENGINE_CLASS(CurrencyRewardPrefab, RewardPrefab);

void CurrencyRewardPrefab::SetupDetails(const RewardAmount& reward, bool isNew) {
    // Currency has no name to show, and isNew makes no difference to it.
    m_RewardDetail->SetDetails("", AmountText(reward), reward.RewardGraphic());
}

void HeroRewardPrefab::Describe(Class<HeroRewardPrefab>& type) {
    type.Required("NewLabel", &HeroRewardPrefab::m_NewLabel);
}
ENGINE_CLASS(HeroRewardPrefab, RewardPrefab);

void HeroRewardPrefab::SetupDetails(const RewardAmount& reward, bool isNew) {
    const ScriptableGameCard& hero = CardOf(reward);
    // The amount is always "1" for a hero, whatever the reward holds; the label below tells a new
    // hero from a level gained.
    m_RewardDetail->SetDetails(hero.Name(), "1", hero.Icon());
    m_NewLabel->SetText(Localization::Get(isNew ? "Info/New" : "Info/Level_up"));
}

void CardRewardPrefab::Describe(Class<CardRewardPrefab>& type) {
    type.Required("Header", &CardRewardPrefab::m_Header).Field("Raritycoloured", &CardRewardPrefab::m_Raritycoloured);
}
ENGINE_CLASS(CardRewardPrefab, RewardPrefab);
ENGINE_CLASS(UnitCardRewardPrefab, CardRewardPrefab);
ENGINE_CLASS(SpellRewardPrefab, CardRewardPrefab);

void CardRewardPrefab::SetupDetails(const RewardAmount& reward, bool isNew) {
    const ScriptableGameCard& card = CardOf(reward);
    m_RewardDetail->SetDetails(card.Name(), AmountText(reward), card.Icon());
    SetNew(isNew);
    // An empty list is fine: the card then shows its rarity only where other parts do.
    for (const Ref<Image>& image : m_Raritycoloured) {
        image->SetColor(card.Rarity()->Color);
    }
    m_Header->Show(card);
}

Ref<RewardPrefab> CreateRewardView(const IRewardPrefabService& prefabs, const std::shared_ptr<RewardAmount>& reward,
                                   const Ref<Transform>& parent) {
    const Ref<RewardPrefab> view = Instantiate(prefabs.GetRewardPrefab(*reward), parent);
    // A reward without INewReward gives null here and counts as not new.
    const auto* novelty = dynamic_cast<const INewReward*>(reward.get());
    view->SetReward(reward, novelty && novelty->IsNewReward());
    return view;
}

void DestroyRewardViews(const Transform& parent) {
    // Every child goes, whether it is a reward view or not, so the parent should hold nothing
    // else.
    for (const Ref<Transform>& child : parent.Children()) {
        child->SetObjectActive(false);
        child->GetSceneObject()->Destroy();
    }
}

} // namespace Dorevi
