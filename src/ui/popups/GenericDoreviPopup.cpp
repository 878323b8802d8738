/*
 * Builds a dialog through chained setters and runs the stored actions of whichever button is
 * pressed. The setters hand their work to EnsureAfterStartRun in the order of the calls, so
 * WithParams has to lead the chain: its step clears both action lists.
 */
#include "ui/popups/GenericDoreviPopup.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void GenericDoreviPopup::Describe(Class<GenericDoreviPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "GenericDoreviPopup", .IsPopup = true})
        .Method("Confirm1ActionClick", &GenericDoreviPopup::Confirm1ActionClick)
        .Method("DeclineActionClick", &GenericDoreviPopup::DeclineActionClick);
}
ENGINE_CLASS(GenericDoreviPopup, DialogPopup);

GenericDoreviPopup& GenericDoreviPopup::WithParams(GenericPopupType type, std::string caption) {
    EnsureAfterStartRun([=, this] {
        m_Confirm.clear();
        m_Decline.clear();
        ResetTo(type);
        RevealText(m_Caption, caption);
    });
    return *this;
}

GenericDoreviPopup& GenericDoreviPopup::SetDescription(std::string text) {
    EnsureAfterStartRun([=, this] { RevealText(m_Description, text); });
    return *this;
}

GenericDoreviPopup& GenericDoreviPopup::SetIcon(Ref<Sprite> picture) {
    EnsureAfterStartRun([=, this] { ShowIcon(picture); });
    return *this;
}

GenericDoreviPopup& GenericDoreviPopup::SetConfirmAction(Action action) {
    EnsureAfterStartRun([=, this] { m_Confirm.push_back(action); });
    return *this;
}

GenericDoreviPopup& GenericDoreviPopup::SetDeclineAction(Action action) {
    EnsureAfterStartRun([=, this] { m_Decline.push_back(action); });
    return *this;
}

// Takes the list by value, so an action that sets this dialog up anew, and so clears the stored
// lists, can't disturb the loop. Empty actions are skipped.
void GenericDoreviPopup::Answer(std::vector<Action> actions) {
    for (const Action& action : actions) {
        if (action) {
            action();
        }
    }
    m_ScreenManager->CloseLastPopup();
}

} // namespace Dorevi
