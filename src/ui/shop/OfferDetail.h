#pragma once

#include "framework/core/Services.h"
#include "framework/currencies/CurrencyChange.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Zelkra {
class RewardChestType;
struct RewardChest;
} // namespace Zelkra

namespace Dorevi {

class DoreviRewardChest;
class IBattleProgressService;
class IDoreviRewardService;
class IRewardChestService;
class RewardInfoPanel;

/// The name and the price of something to buy.
class OfferDetail : public Engine::Component {
public:
    static void Describe(Engine::Class<OfferDetail>& type);

    /// The price is red if the player cannot pay it.
    void SetPrice(const Zelkra::CurrencyChange& cost, std::string caption);
    virtual void BuyClick() {}

protected:
    Engine::Ref<Engine::Text> m_CostText;

private:
    Engine::Ref<Engine::Button> m_BuyButton;
    Engine::Ref<Engine::Text> m_Caption; ///< Optional.
    Engine::Ref<Engine::Image> m_CostIcon;
};

/// A chest on offer, with what it may hold at the player's arena rank.
class ChestOfferDetail : public OfferDetail, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<ChestOfferDetail>& type);

    void Initialize(IDoreviGameContext& context) override;

    /// The shop's chest of that type.
    void SetChestOffer(Engine::Ref<Zelkra::RewardChestType> type, const Zelkra::CurrencyChange& price,
                       std::string offerName);
    void SetChestOffer(const Zelkra::RewardChest& chest, const Zelkra::CurrencyChange& price, std::string offerName);
    void SetChestOffer(const DoreviRewardChest& chest, const Zelkra::CurrencyChange& price, std::string offerName);

private:
    Engine::Ref<Engine::Image> m_ChestImage;
    Engine::Ref<RewardInfoPanel> m_RewardInfo;
    Engine::Ref<IBattleProgressService> m_BattleProgressService;
    Engine::Ref<IDoreviRewardService> m_RewardService;
    Engine::Ref<IRewardChestService> m_ChestRewards;
};

} // namespace Dorevi
