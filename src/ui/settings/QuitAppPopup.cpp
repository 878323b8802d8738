/*
 * Asks whether to leave the game and may request an interstitial while the question is being set
 * up. Ask shows the popup and fills it in; its call to WithParams lands in the override here,
 * which adds the ad.
 */
#include "ui/settings/QuitAppPopup.h"

#include "engine/text/Localization.h"
#include "framework/ads/IAdEventRequest.h"
#include "services/ads/InterstitialInfoService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void QuitAppPopup::Describe(Class<QuitAppPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "QuitAppPopup", .IsPopup = true});
}
ENGINE_CLASS(QuitAppPopup, GenericDoreviPopup);

// The leave action is handed over as the confirm action and is not called here.
void QuitAppPopup::Ask(IScreenManager& screens, Action leave) {
    screens.ShowScreen<QuitAppPopup>()
        ->WithParams(GenericPopupType::Confirm, Localization::Get("GenericPopup/GenericPopup_Caption_LeaveGame"))
        .SetDescription(Localization::Get("GenericPopup/GenericPopup_Description_LeaveGame"))
        .SetConfirmAction(std::move(leave));
}

void QuitAppPopup::Initialize(IDoreviGameContext& context) {
    m_InterstitialInfoService = context.ServiceLocator().Require<IInterstitialInfoService>();
    m_AdRequestorService = context.ServiceLocator().Require<IAdEventRequest>();
}

// Needs Initialize to have run, since both ad services are used here. In Ask's chain the ad is
// requested before the description and the confirm action are set.
GenericDoreviPopup& QuitAppPopup::WithParams(GenericPopupType type, std::string caption) {
    GenericDoreviPopup::WithParams(type, std::move(caption));
    if (m_InterstitialInfoService->CanShowInterstitial(AdsConfig::InterstitialPlacements::ExitApp)) {
        m_AdRequestorService->ShowInterestial("ExitApp");
    }
    return *this;
}

} // namespace Dorevi
