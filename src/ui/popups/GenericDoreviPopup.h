#pragma once

#include "framework/screens/GenericPopup.h"

namespace Dorevi {

/// The game's dialog, for questions and notices. Each button runs its actions and then closes the top popup.
///
///     screens->ShowScreen<GenericDoreviPopup>()
///         ->WithParams(GenericPopupType::Confirm, caption)
///         .SetDescription(text)
///         .SetConfirmAction(Guarded(this, [this] { Leave(); }));
class GenericDoreviPopup : public Zelkra::DialogPopup {
public:
    static void Describe(Engine::Class<GenericDoreviPopup>& type);

    /// Comes first: it forgets the texts, the icon and the actions of the last showing.
    virtual GenericDoreviPopup& WithParams(Zelkra::GenericPopupType type, std::string caption);
    GenericDoreviPopup& SetDescription(std::string text);
    GenericDoreviPopup& SetIcon(Engine::Ref<Engine::Sprite> picture);
    /// These add to the actions that were given before.
    GenericDoreviPopup& SetConfirmAction(Action action);
    GenericDoreviPopup& SetDeclineAction(Action action);

    void Confirm1ActionClick() { Answer(m_Confirm); }
    void DeclineActionClick() { Answer(m_Decline); }

private:
    void Answer(std::vector<Action> actions);

    std::vector<Action> m_Confirm;
    std::vector<Action> m_Decline;
};

} // namespace Dorevi
