#pragma once

#include "framework/screens/BasePopupScreen.h"
#include "services/promotion/CrossPromoService.h"

namespace Zelkra {
class TextAditionAnimationScript;
}

namespace Dorevi {

/// Advertises another game, with the gold and gems that installing it earns.
class CrossPromoPopup final : public Zelkra::BasePopupScreen, public virtual ICrossPromoView {
public:
    static void Describe(Engine::Class<CrossPromoPopup>& type);

    CrossPromoPopup& SetService(Engine::Ref<ICrossPromoService> service) override;
    /// Also fetches the item's picture; until that has come, the one before stays.
    CrossPromoPopup& SetInfo(ServerCrossPromoItemVo item) override;

    void OnInstallClick();
    void OnLaterClick();
    /// Counts as an impression too, or the offer would come back without end.
    void Back() override { OnLaterClick(); }

private:
    Engine::Task<> DownloadPicture(std::string address);

    Engine::Ref<Engine::SceneObject> m_RewardGemsObj;
    Engine::Ref<Engine::SceneObject> m_RewardGoldsObj;
    Engine::Ref<Zelkra::TextAditionAnimationScript> m_RewardGemsAmount;
    Engine::Ref<Zelkra::TextAditionAnimationScript> m_RewardGoldsAmount;
    Engine::Ref<Engine::Image> m_UrlImage;
    Engine::Vector2 m_LargestPicture{}; ///< A larger one is shrunk to fit.

    ServerCrossPromoItemVo m_TargetItem;
    std::shared_ptr<Engine::Sprite> m_Picture;
    Engine::Ref<ICrossPromoService> m_CrossPromoService;
};

} // namespace Dorevi
