/*
 * Fills the widgets that present something for sale: a base with caption, price and buy button,
 * and a chest version that adds the image and possible rewards. SetPrice connects the button to
 * the virtual BuyClick, so a subclass decides what buying means. The chest overloads end in the
 * one taking a DoreviRewardChest, which calls SetPrice itself.
 */
#include "ui/shop/OfferDetail.h"

#include "economy/chests/IRewardChestService.h"
#include "economy/rewards/IDoreviRewardService.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/text/Localization.h"
#include "framework/currencies/GameCurrency.h"
#include "profile/progress/IBattleProgressService.h"
#include "ui/rewards/views/RewardInfoPanel.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void OfferDetail::Describe(Class<OfferDetail>& type) {
    type.Required("BuyButton", &OfferDetail::m_BuyButton)
        .Field("Caption", &OfferDetail::m_Caption)
        .Required("CostIcon", &OfferDetail::m_CostIcon)
        .Required("CostText", &OfferDetail::m_CostText);
}
ENGINE_CLASS(OfferDetail, Component);

// The colour is decided at this call and does not follow later changes of the balance. Holding 80
// against a cost of 80 gives white; holding 79 gives red.
void OfferDetail::SetPrice(const CurrencyChange& cost, std::string caption) {
    const Color tooDear{1, 0.3f, 0.27f, 1};
    ShowText(m_Caption, std::move(caption));
    m_CostIcon->SetSprite(cost.Currency->Icon());
    m_CostText->SetText(Localization::Number(cost.Value));
    m_CostText->SetColor(cost.Currency->Value() < cost.Value ? tooDear : Color::White());
    // Unsubscribing first keeps a single handler when the same widget is given another price.
    // Without it, one press would call BuyClick several times.
    m_BuyButton->OnClick.Unsubscribe(this, &OfferDetail::BuyClick);
    m_BuyButton->OnClick.Subscribe(this, &OfferDetail::BuyClick);
}

void ChestOfferDetail::Describe(Class<ChestOfferDetail>& type) {
    type.Required("ChestImage", &ChestOfferDetail::m_ChestImage)
        .Required("RewardInfo", &ChestOfferDetail::m_RewardInfo);
}
ENGINE_CLASS(ChestOfferDetail, OfferDetail);

void ChestOfferDetail::Initialize(IDoreviGameContext& context) {
    m_BattleProgressService = context.ServiceLocator().Require<IBattleProgressService>();
    m_RewardService = context.ServiceLocator().Require<IDoreviRewardService>();
    m_ChestRewards = context.ServiceLocator().Require<IRewardChestService>();
}

// Needs Initialize to have run, like the other overloads, since the chest is looked up through a
// service.
void ChestOfferDetail::SetChestOffer(Ref<RewardChestType> type, const CurrencyChange& price, std::string offerName) {
    SetChestOffer(*m_ChestRewards->GetShopChest(std::move(type)), price, std::move(offerName));
}

// Uses only the chest's id, to find the matching DoreviRewardChest.
void ChestOfferDetail::SetChestOffer(const RewardChest& chest, const CurrencyChange& price, std::string offerName) {
    SetChestOffer(*m_ChestRewards->GetDoreviChest(chest.Id), price, std::move(offerName));
}

void ChestOfferDetail::SetChestOffer(const DoreviRewardChest& chest, const CurrencyChange& price,
                                     std::string offerName) {
    SetPrice(price, std::move(offerName));
    m_ChestImage->SetSprite(chest.Chest.Type->Icon);
    // The rank is read at this moment, so a widget filled earlier keeps the rewards of the older
    // rank until it is set again.
    const RankRewardsDefinition& rewards = chest.RankRewards.GetRankRewards(m_BattleProgressService->ArenaRank());
    m_RewardInfo->Create(m_RewardService->GetRewardTypeCount(rewards));
}

} // namespace Dorevi
