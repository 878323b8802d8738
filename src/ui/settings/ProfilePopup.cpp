/*
 * Asks the player to choose between another profile and the current one. The caller begins with
 * WithParams, then sets the texts and the two actions; Answer runs the action it is given and
 * closes the popup.
 */
#include "ui/settings/ProfilePopup.h"

#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void ProfilePopup::Describe(Class<ProfilePopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "ProfilePopup", .IsPopup = true})
        .Required("LoadProfileInfo", &ProfilePopup::m_LoadProfileInfo)
        .Required("CurrentProfileInfo", &ProfilePopup::m_CurrentProfileInfo)
        .Required("WarningText", &ProfilePopup::m_WarningText)
        .Method("OnLoadGameClick", &ProfilePopup::OnLoadGameClick)
        .Method("OnKeepCurrentClick", &ProfilePopup::OnKeepCurrentClick);
}
ENGINE_CLASS(ProfilePopup, BasePopupScreen);

ProfilePopup& ProfilePopup::WithParams() {
    // Drops callbacks left from an earlier use; called after the setters, it would wipe the new
    // ones.
    m_LoadAction = m_KeepAction = nullptr;
    return *this;
}

ProfilePopup& ProfilePopup::SetInfo(std::string newProfileDesc, std::string currentProfileDesc) {
    m_LoadProfileInfo->SetText(std::move(newProfileDesc));
    m_CurrentProfileInfo->SetText(std::move(currentProfileDesc));
    m_WarningText->SetText("<uppercase><color=#f00>" + Localization::Get("Captions/Warning") +
                           "</color></uppercase>: " + Localization::Get("Progress/Info_Lost_Progress"));
    return *this;
}

ProfilePopup& ProfilePopup::SetLoadAction(Action action) {
    m_LoadAction = std::move(action);
    return *this;
}

ProfilePopup& ProfilePopup::SetKeepAction(Action action) {
    m_KeepAction = std::move(action);
    return *this;
}

// Takes the action by value, so that it survives the clearing of both members. Neither stored
// callback can then run a second time; an empty one just closes the popup.
void ProfilePopup::Answer(Action action) {
    m_LoadAction = m_KeepAction = nullptr;
    if (action) {
        action();
    }
    Back();
}

} // namespace Dorevi
