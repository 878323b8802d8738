/*
 * Declares the ready-made dialog and two ways to fill it. DialogPopup holds the parts and the
 * current kind, and GenericPopup adds captions, actions and two more buttons behind setters that
 * return the popup for chaining. A caller either chains these after SetType or passes a
 * GenericPopupSetup to the handler, which shows the popup and returns it for further calls.
 */
#pragma once

#include "framework/screens/BasePopupScreen.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Zelkra {

// The kind decides the buttons: Confirm has Yes and No, Ok one button, RateUs its own button,
// TwoActions two confirming buttons, and Toast none.
enum class GenericPopupType { Confirm, Toast, Ok, RateUs, TwoActions };
ENGINE_ENUM(GenericPopupType, Confirm, Toast, Ok, RateUs, TwoActions);

/// What dialogs share: a caption, a description, an icon, and Yes and No or one confirming button. All are optional.
class DialogPopup : public BasePopupScreen {
public:
    using Action = std::function<void()>;

    static void Describe(Engine::Class<DialogPopup>& type);

    GenericPopupType Type() const { return m_Type; }

protected:
    /// Hides everything but the buttons of that kind.
    void ResetTo(GenericPopupType type);
    static void RevealText(const Engine::Ref<Engine::Text>& label, std::string text);
    void ShowIcon(Engine::Ref<Engine::Sprite> picture);

    Engine::Ref<Engine::Text> m_Caption;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::Button> m_YesButton;
    Engine::Ref<Engine::Button> m_NoButton;
    Engine::Ref<Engine::Button> m_ConfirmButton;

private:
    // Changed only by ResetTo, so that it agrees with the buttons shown.
    GenericPopupType m_Type = GenericPopupType::Confirm;
    Engine::Ref<Engine::Image> m_Icon;
};

/// A dialog of five kinds, whose setters act at once.
class GenericPopup : public DialogPopup {
public:
    static void Describe(Engine::Class<GenericPopup>& type);

    /// Comes first: it hides the texts and the icon, and makes confirming close the dialog.
    GenericPopup& SetType(GenericPopupType type);
    GenericPopup& SetCaption(std::string text);
    GenericPopup& SetDescription(std::string text);
    GenericPopup& SetIcon(Engine::Ref<Engine::Sprite> picture);
    GenericPopup& SetConfirmButtonCaption(std::string text);
    GenericPopup& SetSecondConfirmButtonCaption(std::string text);
    GenericPopup& SetDeclineButtonCaption(std::string text);
    GenericPopup& SetConfirmAction(Action action);
    GenericPopup& SetSecondConfirmAction(Action action);
    GenericPopup& SetDeclineAction(Action action);
    // Applies to both confirming actions; with false, the popup stays open after them.
    GenericPopup& SetConfirmClose(bool close);

    void Confirm1ActionClick() { Answer(m_ConfirmAction, m_ConfirmClose); }
    void Confirm2ActionClick() { Answer(m_Confirm2Action, m_ConfirmClose); }
    // Declining closes the popup whatever m_ConfirmClose holds.
    void DeclineActionClick() { Answer(m_DeclineAction, true); }
    void RateUsClick();
    // Going back counts as declining: it runs the decline action, even for a kind that shows no No
    // button.
    void Back() override { DeclineActionClick(); }

    // Static, so one subscription hears every GenericPopup.
    static inline Engine::StaticEvent<> OnRateUsClick;

protected:
    void WhenStarted() override;

private:
    // Skips an empty action, and closes only after the action has returned.
    void Answer(Action action, bool close);

    Action m_ConfirmAction;
    Action m_Confirm2Action;
    Action m_DeclineAction;
    Engine::Ref<Engine::Text> m_ConfirmButtonCaption;
    Engine::Ref<Engine::Text> m_Confirm2ButtonCaption;
    Engine::Ref<Engine::Text> m_YesButtonButtonCaption;
    Engine::Ref<Engine::Text> m_NoButtonButtonCaption;
    Engine::Ref<Engine::Button> m_Confirm2Button;
    Engine::Ref<Engine::Button> m_RateUsButton;
    // SetType sets it back to true, so a caller who wants false must set it after the type.
    bool m_ConfirmClose = true;
};

/// Empty texts are left out.
struct GenericPopupSetup {
    GenericPopupType Type = GenericPopupType::Confirm;
    std::string Caption;
    std::string Description;
    std::string ConfirmButtonCaption;
    std::string Confirm2ButtonCaption;
    Engine::Ref<Engine::Sprite> Icon;

    // Returns the same popup, so that actions can be chained on.
    GenericPopup& Setup(GenericPopup& popup) const;
};

// Lets callers show a dialog without handling the screen manager themselves.
class IGenericPopupHandler {
public:
    virtual ~IGenericPopupHandler() = default;
    virtual GenericPopup& ShowGenericPopup(const GenericPopupSetup& setup) = 0;
};

class GenericPopupHandler final : public virtual IGenericPopupHandler {
public:
    explicit GenericPopupHandler(Engine::Ref<IScreenManager> manager) : m_ScreenManager(std::move(manager)) {}

    GenericPopup& ShowGenericPopup(const GenericPopupSetup& setup) override;

private:
    Engine::Ref<IScreenManager> m_ScreenManager;
};

} // namespace Zelkra
