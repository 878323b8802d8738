/*
 * Fills the detail pages for a card, a chest and a currency product. Each setter stores the offer
 * or product first and then draws it through the shared price code, so the stored value is what a
 * later press on the buy button reports. The card page can also open the popup about the card
 * itself.
 */
#include "ui/shop/ShopOfferDetails.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/cards/services/DoreviSpellCardService.h"
#include "ui/cards/CardInfoPopup.h"
#include "ui/cards/views/GameCardHeader.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void CardOfferDetail::Describe(Class<CardOfferDetail>& type) {
    type.Required("CardIcon", &CardOfferDetail::m_CardIcon)
        .Required("CardCountText", &CardOfferDetail::m_CardCountText)
        .Method("OnCardClick", &CardOfferDetail::OnCardClick);
}
ENGINE_CLASS(CardOfferDetail, OfferDetail);

void CardOfferDetail::Initialize(IDoreviGameContext& context) {
    m_ScreenManager = context.ServiceLocator().Require<IScreenManager>();
    m_CardService = context.ServiceLocator().Require<IDoreviUnitCardService>();
    m_SpellService = context.ServiceLocator().Require<IDoreviSpellCardService>();
}

// SetPrice has to come first, because it writes the price into the same text that "Purchased" then
// replaces.
void CardOfferDetail::SetOffer(std::shared_ptr<ShopCardOffer> offer) {
    m_Offer = std::move(offer);
    SetPrice(m_Offer->Cost, m_Offer->Card->Name());
    m_CardIcon->Show(*m_Offer->Card);
    m_CardCountText->SetText(Localization::Number(m_Offer->Count));
    // Set for both cases, so a page that showed a purchased offer does not keep the flag for the
    // next one.
    m_CostText->SetLiteral(m_Offer->Purchased);
    if (m_Offer->Purchased) {
        m_CostText->SetText("Purchased");
    }
}

// Needs an offer from SetOffer. The card's real type picks the service that supplies the details;
// a card that is neither a unit nor a spell opens nothing.
void CardOfferDetail::OnCardClick() {
    const std::shared_ptr<IConcreteCard>& card = m_Offer->Card;
    if (const auto unit = std::dynamic_pointer_cast<DoreviUnitCard>(card)) {
        const auto unitTemplate = m_CardService->GetPlayerUnitTemplate(card->Id());
        m_ScreenManager->ShowScreen<CardInfoPopup>()->WithParams(*unitTemplate, *unit);
    } else if (std::dynamic_pointer_cast<DoreviSpellCard>(card)) {
        m_ScreenManager->ShowScreen<CardInfoPopup>()->WithParams(m_SpellService->GetHeroSpell(card->Id()), card);
    }
}

ENGINE_CLASS(ShopChestOfferDetail, ChestOfferDetail);

void ShopChestOfferDetail::SetChestOffer(Ref<InGameChestProduct> product) {
    m_ChestProduct = product;
    // The base is named explicitly because this class's SetChestOffer hides the overloads it
    // inherits.
    ChestOfferDetail::SetChestOffer(product->RewardChest(), product->Cost(), product->ProductName());
}

void CurrencyOfferDetail::Describe(Class<CurrencyOfferDetail>& type) {
    type.Required("CurrencyImage", &CurrencyOfferDetail::m_CurrencyImage)
        .Required("CurrencyCountText", &CurrencyOfferDetail::m_CurrencyCountText);
}
ENGINE_CLASS(CurrencyOfferDetail, OfferDetail);

void CurrencyOfferDetail::SetProduct(Ref<InGameExchangeProduct> product) {
    m_Product = product;
    SetPrice(product->Cost(), product->ProductName());
    m_CurrencyImage->SetSprite(product->ProductIcon());
    // Shows the first reward alone: a value of 500 becomes "x 500". A product with no rewards
    // makes at() throw.
    m_CurrencyCountText->SetText(Localization::FormatText("x {0}", product->Rewards().Rewards.at(0).Value));
}

} // namespace Dorevi
