#pragma once

#include "framework/currencies/CurrencyChange.h"
#include "framework/screens/BasePopupScreen.h"

namespace Engine {
class Text;
}

namespace Dorevi {

/// Asks whether the player will pay a price, and gives way to the shop if the funds are short. The caller pays.
///
///     auto& popup = screens->ShowScreen<CurrencyConfirmPopup>()->WithCost(toll).WithCaption(caption);
///     if (co_await popup.WaitToFinish()) { ... }
class CurrencyConfirmPopup final : public Zelkra::BasePopupScreen {
public:
    static void Describe(Engine::Class<CurrencyConfirmPopup>& type);

    /// Comes first: it forgets the texts and the answer of the last showing.
    CurrencyConfirmPopup& WithCost(Zelkra::CurrencyChange cost);
    CurrencyConfirmPopup& WithCaption(std::string caption);
    CurrencyConfirmPopup& WithDescription(std::string description);
    /// Whether it was confirmed, once it has closed.
    Engine::Task<bool> WaitToFinish();

    void Confirm();

private:
    Engine::Ref<Engine::Text> m_CaptionText;
    Engine::Ref<Engine::Text> m_DescriptionText;
    Engine::Ref<Engine::Image> m_CurrencyImage;
    Engine::Ref<Engine::Text> m_CurrencyCountText;

    Zelkra::CurrencyChange m_Cost;
    bool m_Confirmed = false;
};

} // namespace Dorevi
