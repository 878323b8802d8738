#pragma once

#include "framework/screens/BasePopupScreen.h"

namespace Engine {
class Text;
}

namespace Dorevi {

/// The choice between the profile in the cloud and the one on this device. Only the first answer counts.
class ProfilePopup final : public Zelkra::BasePopupScreen {
public:
    using Action = std::function<void()>;

    static void Describe(Engine::Class<ProfilePopup>& type);

    /// Comes first: it forgets the actions of the last showing.
    ProfilePopup& WithParams();
    ProfilePopup& SetInfo(std::string newProfileDesc, std::string currentProfileDesc);
    ProfilePopup& SetLoadAction(Action action);
    ProfilePopup& SetKeepAction(Action action);

    void OnLoadGameClick() { Answer(m_LoadAction); }
    void OnKeepCurrentClick() { Answer(m_KeepAction); }

private:
    void Answer(Action action);

    Engine::Ref<Engine::Text> m_LoadProfileInfo;
    Engine::Ref<Engine::Text> m_CurrentProfileInfo;
    Engine::Ref<Engine::Text> m_WarningText;
    Action m_LoadAction;
    Action m_KeepAction;
};

} // namespace Dorevi
