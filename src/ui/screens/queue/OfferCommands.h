#pragma once

#include "ui/screens/queue/RewardCommands.h"
#include "ui/shop/popups/OfferwallRewardPopup.h"
#include "ui/shop/popups/SpecialOfferPopup.h"

namespace Dorevi {

/// Shows a random one of the offers that are running when its turn comes, if any. Its time-out leaves the popup open.
class ShopSpecialOfferCommand final : public ShowPopupCommand<SpecialOfferPopup> {
public:
    ShopSpecialOfferCommand(IDoreviGameContext& context, bool showAlreadyShowed);

    Engine::Task<bool> Process(Engine::CancellationToken cancelToken) override;

private:
    bool m_ShowAlreadyShowed;
    Engine::Ref<Zelkra::ISpecialOffersAggregator> m_SpecialOfferManager;
};

class ShowOfferWallRewardPopupCommand final : public ShowPopupCommand<OfferwallRewardPopup>,
                                              public virtual IRewardDebtor {
public:
    ShowOfferWallRewardPopupCommand(IDoreviGameContext& context, std::int64_t amount)
        : ShowPopupCommand(context), m_Amount(amount) {}

    void AddOwed(OwedRewards& owed) const override;

private:
    Engine::Ref<OfferwallRewardPopup> ShowScreen() override {
        return ShowPopupCommand::ShowScreen()->WithParams(m_Amount);
    }

    std::int64_t m_Amount;
};

} // namespace Dorevi
