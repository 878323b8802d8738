#pragma once

#include "ui/popups/GenericDoreviPopup.h"

namespace Dorevi {

class IAdEventRequest;
class IInterstitialInfoService;

/// The question before leaving the game, which may come with an interstitial.
class QuitAppPopup final : public GenericDoreviPopup, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<QuitAppPopup>& type);

    static void Ask(Zelkra::IScreenManager& screens, Action leave);
    void Initialize(IDoreviGameContext& context) override;
    GenericDoreviPopup& WithParams(Zelkra::GenericPopupType type, std::string caption) override;

private:
    Engine::Ref<IInterstitialInfoService> m_InterstitialInfoService;
    Engine::Ref<IAdEventRequest> m_AdRequestorService;
};

} // namespace Dorevi
