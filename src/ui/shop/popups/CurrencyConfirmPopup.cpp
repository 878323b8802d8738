/*
 * Shows a price, waits for the popup to close and reports whether the player confirmed and could
 * afford it. `WithCost` comes first and resets the texts and the answer, then the caption and
 * description may be replaced, and `WaitToFinish` reads the answer after closing. Nothing is
 * deducted here.
 */
#include "ui/shop/popups/CurrencyConfirmPopup.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "framework/currencies/GameCurrency.h"
#include "ui/shop/ShopScreen.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void CurrencyConfirmPopup::Describe(Class<CurrencyConfirmPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "CurrencyConfirmPopup", .IsPopup = true, .HideScreensUnder = true})
        .Required("CaptionText", &CurrencyConfirmPopup::m_CaptionText)
        .Required("DescriptionText", &CurrencyConfirmPopup::m_DescriptionText)
        .Required("CurrencyImage", &CurrencyConfirmPopup::m_CurrencyImage)
        .Required("CurrencyCountText", &CurrencyConfirmPopup::m_CurrencyCountText)
        .Method("Confirm", &CurrencyConfirmPopup::Confirm);
}
ENGINE_CLASS(CurrencyConfirmPopup, BasePopupScreen);

// The icon and the value are read before `cost` is moved into `m_Cost`. A value of 0 shows the
// text for free instead of a number. The default caption and the empty description are set last,
// so a caption given earlier is lost.
CurrencyConfirmPopup& CurrencyConfirmPopup::WithCost(CurrencyChange cost) {
    m_CurrencyImage->SetSprite(cost.Currency->Icon());
    m_CurrencyCountText->SetText(cost.Value > 0 ? Localization::Number(cost.Value) : Localization::Get("Button/Free"));
    m_Cost = std::move(cost);
    m_Confirmed = false;
    return WithCaption(Localization::Get("Captions/Unlock_This_Chest")).WithDescription("");
}

CurrencyConfirmPopup& CurrencyConfirmPopup::WithCaption(std::string caption) {
    m_CaptionText->SetText(std::move(caption));
    return *this;
}

CurrencyConfirmPopup& CurrencyConfirmPopup::WithDescription(std::string description) {
    m_DescriptionText->SetText(std::move(description));
    return *this;
}

// Closing without `Confirm` yields false, since `WithCost` has cleared the answer.
Task<bool> CurrencyConfirmPopup::WaitToFinish() {
    co_await WaitForClose();
    co_return m_Confirmed;
}

void CurrencyConfirmPopup::Confirm() {
    // The answer must be stored before `Back`, because closing lets `WaitToFinish` go on and read
    // it. With a price of 500 and only 300 held it is false, and the shop opens at that currency.
    m_Confirmed = m_Cost.Currency->HasEnought(m_Cost.Value, "");
    Back();
    if (!m_Confirmed) {
        ShopScreen::OpenAt(*m_ScreenManager, m_Cost.Currency);
    }
}

} // namespace Dorevi
