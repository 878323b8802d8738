/*
 * Fills a popup that advertises one item, shows the gems and gold it earns, and fetches its
 * picture in the background. `SetService` and `SetInfo` must both have run before a button is
 * pressed, because the click handlers hand the stored item to the stored service. Each handler
 * closes the popup first and then reports the player's choice.
 */
#include "ui/popups/promotion/CrossPromoPopup.h"

#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "framework/components/labels/AdditionLabels.h"
#include "framework/screens/IScreenManager.h"
#include "platform/Http.h"
#include "services/promotion/CrossPromoService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void CrossPromoPopup::Describe(Class<CrossPromoPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "CrossPromoPopup", .IsPopup = true})
        .Attach(PromotionAttribute{.KeepsOffersOff = true})
        .Required("RewardGemsObj", &CrossPromoPopup::m_RewardGemsObj)
        .Required("RewardGoldsObj", &CrossPromoPopup::m_RewardGoldsObj)
        .Required("RewardGemsAmount", &CrossPromoPopup::m_RewardGemsAmount)
        .Required("RewardGoldsAmount", &CrossPromoPopup::m_RewardGoldsAmount)
        .Required("UrlImage", &CrossPromoPopup::m_UrlImage)
        .Required("LargestPicture", &CrossPromoPopup::m_LargestPicture)
        .Method("OnInstallClick", &CrossPromoPopup::OnInstallClick)
        .Method("OnLaterClick", &CrossPromoPopup::OnLaterClick);
}
ENGINE_CLASS(CrossPromoPopup, BasePopupScreen);

CrossPromoPopup& CrossPromoPopup::SetService(Ref<ICrossPromoService> service) {
    m_CrossPromoService = std::move(service);
    return *this;
}

CrossPromoPopup& CrossPromoPopup::SetInfo(ServerCrossPromoItemVo item) {
    m_TargetItem = std::move(item);
    m_RewardGemsObj->SetActive(m_TargetItem.RewardGems > 0);
    m_RewardGoldsObj->SetActive(m_TargetItem.RewardGolds > 0);
    m_RewardGemsAmount->SetCount(Localization::Number(m_TargetItem.RewardGems));
    m_RewardGoldsAmount->SetCount(Localization::Number(m_TargetItem.RewardGolds));
    DownloadPicture(m_TargetItem.UrlPicture);
    return *this;
}

// The address is taken by value, so the coroutine keeps its own copy across the wait.
Task<> CrossPromoPopup::DownloadPicture(std::string address) {
    const Platform::HttpResponse reply = co_await Platform::Http::Get().Fetch(address);
    // The popup may have been destroyed, or given another item, while the request ran. Comparing
    // addresses stops a late reply for an earlier item from replacing the picture of the current
    // one.
    if (IsDestroyed() || !reply.Succeeded() || address != m_TargetItem.UrlPicture) {
        co_return;
    }
    try {
        m_Picture = Sprite::Create(Texture::Decode(reply.Body));
    } catch (const FormatError&) {
        Console::Warning("There is no picture at " + address);
        co_return;
    }
    const Vector2 size = m_Picture->Size();
    m_UrlImage->SetSprite(m_Picture);
    // The factor 1 keeps small pictures from being enlarged. With a limit of 400 x 300, a picture
    // of 800 x 400 gets min(1, 0.5, 0.75) = 0.5 and becomes 400 x 200.
    m_UrlImage->GetRect()->SetSize(size * std::min({1.f, m_LargestPicture.x / size.x, m_LargestPicture.y / size.y}));
}

void CrossPromoPopup::OnInstallClick() {
    m_ScreenManager->ClosePopup(GetClass());
    m_CrossPromoService->PromoItemInstall(m_TargetItem);
}

void CrossPromoPopup::OnLaterClick() {
    m_ScreenManager->ClosePopup(GetClass());
    m_CrossPromoService->PromoItemClose(m_TargetItem);
}

} // namespace Dorevi
