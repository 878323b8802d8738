/*
 * Checks a coupon code that the player types in and closes once it is accepted. A click first
 * tests the connection, then sends the code to the gifts service, whose reply comes back through
 * OnVerified. The confirm button stays blocked between the two, so one request runs at a time.
 */
#include "ui/settings/PromoCodePopup.h"

#include "economy/coupons/UserGiftsService.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "framework/components/InternetChecker.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void PromoCodePopup::Describe(Class<PromoCodePopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "PromoCodePopup", .IsPopup = true})
        .Required("Input", &PromoCodePopup::m_Input)
        .Required("ErrorMessage", &PromoCodePopup::m_ErrorMessage)
        .Required("ConfirmButton", &PromoCodePopup::m_ConfirmButton)
        .Method("OnUseClicked", &PromoCodePopup::OnUseClicked);
}
ENGINE_CLASS(PromoCodePopup, BasePopupScreen);

void PromoCodePopup::Init(const ScreenParams&) {
    m_ErrorMessage->SetObjectActive(false);
}

// Without a connection the player gets an error. With a connection but an empty input, nothing
// happens at all.
void PromoCodePopup::OnUseClicked() {
    if (!GetService<IInternetCheckService>()->HasInternetConnection()) {
        ShowError("Info/Connect_please");
    } else if (!m_Input->GetText().empty()) {
        m_ErrorMessage->SetObjectActive(false);
        m_ConfirmButton->SetInteractable(false);
        GetService<IUserGiftsService>()->ActivateCoupon(m_Input->GetText(),
                                                        Guarded(this, [this](bool valid) { OnVerified(valid); }));
    }
}

// The button is released on both outcomes. A rejected code stays in the input so that it can be
// corrected.
void PromoCodePopup::OnVerified(bool valid) {
    m_ConfirmButton->SetInteractable(true);
    if (valid) {
        m_Input->SetText({});
        Back();
    } else {
        ShowError("PromoCode/Invalid");
    }
}

// Takes a localization term, not finished text, and sets it before the label appears so that an
// older message does not flash up.
void PromoCodePopup::ShowError(std::string term) {
    m_ErrorMessage->SetTerm(std::move(term));
    m_ErrorMessage->SetObjectActive(true);
}

} // namespace Dorevi
