/*
 * Picks a special offer at the moment its command runs, and tells the ledger what a waiting
 * offerwall command still owes.
 */
#include "ui/screens/queue/OfferCommands.h"

#include "engine/canvas/Canvas.h"
#include "framework/core/extensions/ListExtensions.h"
#include "framework/currencies/GameCurrency.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

ShopSpecialOfferCommand::ShopSpecialOfferCommand(IDoreviGameContext& context, bool showAlreadyShowed)
    : ShowPopupCommand(context),
      m_ShowAlreadyShowed(showAlreadyShowed),
      m_SpecialOfferManager(context.ServiceLocator().Require<ISpecialOffersAggregator>()) {}

Task<bool> ShopSpecialOfferCommand::Process(CancellationToken cancelToken) {
    // With no offer to choose, the command shows nothing and still returns true, so the queue does
    // not bring it back.
    const Ref<ISpecialOffer> offer = ListExtensions::SelectRandom(
        m_ShowAlreadyShowed ? m_SpecialOfferManager->GetActive() : m_SpecialOfferManager->GetNotShown());
    if (offer) {
        m_SpecialOfferManager->Show(offer);
        co_await ShowScreen()->WithParams(offer.As<ISpecialOfferWithPrefab>()).WaitForClose(cancelToken);
    }
    co_return true;
}

void ShowOfferWallRewardPopupCommand::AddOwed(OwedRewards& owed) const {
    // The popup need not be open while this command waits, hence the search among inactive
    // objects; it is needed only for its currency.
    const auto popup = m_ScreenManager->Canvas()->GetComponentInChildren<OfferwallRewardPopup>(Search::IncludeInactive);
    owed.Add(*popup->Currency(), SaturateToInt(m_Amount));
}

} // namespace Dorevi
