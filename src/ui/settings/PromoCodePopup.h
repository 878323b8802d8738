#pragma once

#include "framework/screens/BasePopupScreen.h"

namespace Engine {
class Button;
class InputField;
class Text;
} // namespace Engine

namespace Dorevi {

/// Takes a coupon's code, and closes when it is accepted.
class PromoCodePopup final : public Zelkra::BasePopupScreen {
public:
    static void Describe(Engine::Class<PromoCodePopup>& type);

    void OnUseClicked();

private:
    void Init(const Zelkra::ScreenParams& initParams) override;

    void OnVerified(bool valid);
    void ShowError(std::string term);

    Engine::Ref<Engine::InputField> m_Input;
    Engine::Ref<Engine::Text> m_ErrorMessage;
    Engine::Ref<Engine::Button> m_ConfirmButton; ///< Not interactable while a reply is awaited.
};

} // namespace Dorevi
