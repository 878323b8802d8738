/*
 * Asks for a rating and passes the answer to the rate-us service, which also decides whether the
 * question may be put. The command checks that service, notes the showing, and then waits until
 * the popup closes.
 */
#include "ui/popups/promotion/RateUsPopup.h"

#include "services/promotion/RateUsService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void RateUsPopup::Describe(Class<RateUsPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "RateUsPopup", .IsPopup = true})
        .Method("RateClick", &RateUsPopup::RateClick)
        .Method("LaterClick", &RateUsPopup::LaterClick);
}
ENGINE_CLASS(RateUsPopup, BasePopupScreen);

void RateUsPopup::Initialize(IDoreviGameContext& context) {
    m_RateUsService = context.ServiceLocator().Require<IDoreviRateUsService>();
}

void RateUsPopup::RateClick() {
    m_RateUsService->Rate();
    m_ScreenManager->ClosePopup(GetClass());
}

void RateUsPopup::LaterClick() {
    m_RateUsService->Later();
    m_ScreenManager->ClosePopup(GetClass());
}

ShowRateUsPopupCommand::ShowRateUsPopupCommand(IDoreviGameContext& context)
    : ShowPopupCommand(context), m_RateUsService(context.ServiceLocator().Require<IDoreviRateUsService>()) {}

// Yields true whether or not the popup was shown. `Show` is called on the service before the
// screen opens, so the showing is noted even if the wait is cancelled.
Task<bool> ShowRateUsPopupCommand::Process(CancellationToken cancelToken) {
    if (m_RateUsService->ShouldShow() && m_RateUsService->CooldownExpired()) {
        m_RateUsService->Show();
        co_await ShowScreen()->WaitForClose(cancelToken);
    }
    co_return true;
}

} // namespace Dorevi
