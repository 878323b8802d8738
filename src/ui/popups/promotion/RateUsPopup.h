#pragma once

#include "framework/screens/BasePopupScreen.h"
#include "ui/screens/queue/ScreenCommands.h"

namespace Dorevi {

class IDoreviRateUsService;

/// Asks the player to rate the game in the store.
class RateUsPopup final : public Zelkra::BasePopupScreen, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<RateUsPopup>& type);

    void Initialize(IDoreviGameContext& context) override;

    void RateClick();
    void LaterClick();
    void Back() override { LaterClick(); }

private:
    Engine::Ref<IDoreviRateUsService> m_RateUsService;
};

/// Shows it if the player may be asked now. Its time-out leaves it open.
class ShowRateUsPopupCommand final : public ShowPopupCommand<RateUsPopup> {
public:
    explicit ShowRateUsPopupCommand(IDoreviGameContext& context);

    Engine::Task<bool> Process(Engine::CancellationToken cancelToken) override;

private:
    Engine::Ref<IDoreviRateUsService> m_RateUsService;
};

} // namespace Dorevi
