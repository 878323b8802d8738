/*
 * Lets other code await the profile dialogs as tasks. ChooseProfile finishes with the player's
 * answer once the popup closes, while AnnounceNewerProfile finishes with no result.
 */
#include "engine/text/Localization.h"
#include "services/cloud/IFirebaseDBService.h"
#include "ui/popups/GenericDoreviPopup.h"
#include "ui/settings/ProfilePopup.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

class SaveDialogs final : public Component, public virtual ISaveDialogs, public virtual IInitializableContext {
public:
    void Initialize(IDoreviGameContext& context) override {
        m_ScreenManager = context.ServiceLocator().Require<IScreenManager>();
    }

    // Starts from Dismissed, which remains the result if the popup closes without an answer.
    // Pressing keep, for example, writes KeepCurrent, and that is returned after the close. The
    // choice is shared because the popup's actions hold it as well as this coroutine.
    Task<Choice> ChooseProfile(GameInfo found, GameInfo current) override {
        const auto choice = std::make_shared<Choice>(Choice::Dismissed);
        co_await m_ScreenManager->ShowScreen<ProfilePopup>()
            ->WithParams()
            .SetInfo(found.GetGameInfoDesc(), current.GetGameInfoDesc())
            .SetLoadAction([choice] { *choice = Choice::LoadFound; })
            .SetKeepAction([choice] { *choice = Choice::KeepCurrent; })
            .WaitForClose();
        co_return *choice;
    }

    Task<> AnnounceNewerProfile(SignInServiceType provider, GameInfo found) override {
        co_await m_ScreenManager->ShowScreen<GenericDoreviPopup>()
            ->WithParams(GenericPopupType::Ok, Localization::Get("Progress/Newer_Caption"))
            .SetDescription(Localization::Format("Progress/Newer", provider, found.GetGameInfoDesc()))
            .WaitForClose();
    }

private:
    Ref<IScreenManager> m_ScreenManager;
};
ENGINE_CLASS(SaveDialogs, Component);

} // namespace Dorevi
