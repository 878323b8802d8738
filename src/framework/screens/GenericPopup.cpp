/*
 * Fills in the shared dialog and turns its button clicks into actions. SetType chooses the visible
 * buttons and restores the defaults, the other setters then add texts, icon and actions, and a
 * click goes through Answer, which runs the action and may close the popup. GenericPopupSetup
 * applies the same setters from a plain record, and GenericPopupHandler shows the popup before it
 * does so.
 */
#include "framework/screens/GenericPopup.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Sprite.h"
#include "framework/core/extensions/MonoExtensions.h"
#include "platform/Links.h"

using namespace Engine;
using namespace Zelkra::MonoExtensions;

namespace Zelkra {

void DialogPopup::Describe(Class<DialogPopup>& type) {
    type.Field("Caption", &DialogPopup::m_Caption)
        .Field("Description", &DialogPopup::m_Description)
        .Field("Icon", &DialogPopup::m_Icon)
        .Field("YesButton", &DialogPopup::m_YesButton)
        .Field("NoButton", &DialogPopup::m_NoButton)
        .Field("ConfirmButton", &DialogPopup::m_ConfirmButton);
}
ENGINE_CLASS(DialogPopup, BasePopupScreen);

// Only Confirm and Ok get buttons here; for any other kind all three are hidden, and the derived
// class switches on what it needs. The type is stored because later caption setters depend on it.
void DialogPopup::ResetTo(GenericPopupType type) {
    m_Type = type;
    Deactivate(m_Caption);
    Deactivate(m_Description);
    Deactivate(m_Icon);
    SetActive(m_YesButton, type == GenericPopupType::Confirm);
    SetActive(m_NoButton, type == GenericPopupType::Confirm);
    SetActive(m_ConfirmButton, type == GenericPopupType::Ok);
}

void DialogPopup::RevealText(const Ref<Text>& label, std::string text) {
    Activate(label);
    ShowText(label, std::move(text));
}

// The icon is optional in the prefab, so a dialog without one ignores the picture.
void DialogPopup::ShowIcon(Ref<Sprite> picture) {
    if (m_Icon) {
        Activate(m_Icon);
        m_Icon->SetSprite(std::move(picture));
    }
}

void GenericPopup::Describe(Class<GenericPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "GenericPopup", .IsPopup = true})
        .Field("ConfirmButtonCaption", &GenericPopup::m_ConfirmButtonCaption)
        .Field("Confirm2ButtonCaption", &GenericPopup::m_Confirm2ButtonCaption)
        .Field("YesButtonButtonCaption", &GenericPopup::m_YesButtonButtonCaption)
        .Field("NoButtonButtonCaption", &GenericPopup::m_NoButtonButtonCaption)
        .Field("Confirm2Button", &GenericPopup::m_Confirm2Button)
        .Field("RateUsButton", &GenericPopup::m_RateUsButton);
}
ENGINE_CLASS(GenericPopup, DialogPopup);

// Yes and the single confirming button share one handler. No kind shows both, so one confirm
// action serves either.
void GenericPopup::WhenStarted() {
    DialogPopup::WhenStarted();
    const auto bind = [this](const Ref<Button>& button, void (GenericPopup::*click)()) {
        if (button) {
            button->OnClick.Subscribe(this, click);
        }
    };
    bind(m_YesButton, &GenericPopup::Confirm1ActionClick);
    bind(m_ConfirmButton, &GenericPopup::Confirm1ActionClick);
    bind(m_NoButton, &GenericPopup::DeclineActionClick);
    bind(m_Confirm2Button, &GenericPopup::Confirm2ActionClick);
    bind(m_RateUsButton, &GenericPopup::RateUsClick);
}

GenericPopup& GenericPopup::SetType(GenericPopupType type) {
    ResetTo(type);
    SetActive(m_RateUsButton, type == GenericPopupType::RateUs);
    SetActive(m_Confirm2Button, type == GenericPopupType::TwoActions);
    // ResetTo has just hidden the confirming button for this kind, so it is switched on again
    // beside the second one.
    if (type == GenericPopupType::TwoActions) {
        Activate(m_ConfirmButton);
    } else if (type == GenericPopupType::Confirm) {
        // The type is already stored, so the first caption lands on the Yes button. Both are
        // defaults that later setters may replace.
        SetConfirmButtonCaption("Yes").SetDeclineButtonCaption("No");
    }
    return SetConfirmClose(true);
}

GenericPopup& GenericPopup::SetCaption(std::string text) {
    RevealText(m_Caption, std::move(text));
    return *this;
}

GenericPopup& GenericPopup::SetDescription(std::string text) {
    RevealText(m_Description, std::move(text));
    return *this;
}

GenericPopup& GenericPopup::SetIcon(Ref<Sprite> picture) {
    ShowIcon(std::move(picture));
    return *this;
}

// The label depends on the current type: for Confirm the text goes to the Yes button, for Ok or
// TwoActions to the confirming button. Called before SetType, it would choose by the previous
// type.
GenericPopup& GenericPopup::SetConfirmButtonCaption(std::string text) {
    ShowText(Type() == GenericPopupType::Confirm ? m_YesButtonButtonCaption : m_ConfirmButtonCaption, std::move(text));
    return *this;
}

GenericPopup& GenericPopup::SetSecondConfirmButtonCaption(std::string text) {
    ShowText(m_Confirm2ButtonCaption, std::move(text));
    return *this;
}

GenericPopup& GenericPopup::SetDeclineButtonCaption(std::string text) {
    ShowText(m_NoButtonButtonCaption, std::move(text));
    return *this;
}

GenericPopup& GenericPopup::SetConfirmAction(Action action) {
    m_ConfirmAction = std::move(action);
    return *this;
}

GenericPopup& GenericPopup::SetSecondConfirmAction(Action action) {
    m_Confirm2Action = std::move(action);
    return *this;
}

GenericPopup& GenericPopup::SetDeclineAction(Action action) {
    m_DeclineAction = std::move(action);
    return *this;
}

GenericPopup& GenericPopup::SetConfirmClose(bool close) {
    m_ConfirmClose = close;
    return *this;
}

// This button has no settable action: listeners are told first, then the store page opens, and the
// popup is closed whatever m_ConfirmClose says.
void GenericPopup::RateUsClick() {
    OnRateUsClick.Raise();
    Platform::Links::Get().OpenStorePage();
    m_ScreenManager->CloseLastPopup();
}

// The action is a copy, so it may replace the stored one while it runs. The close flag was also
// read before the action, so a SetConfirmClose inside it counts from the next click.
void GenericPopup::Answer(Action action, bool close) {
    if (action) {
        action();
    }
    if (close) {
        m_ScreenManager->CloseLastPopup();
    }
}

GenericPopup& GenericPopupSetup::Setup(GenericPopup& popup) const {
    const auto give = [&](GenericPopup& (GenericPopup::*set)(std::string), const std::string& text) {
        if (!text.empty()) {
            (popup.*set)(text);
        }
    };
    // The type must come first, since it hides the texts and the icon that the next lines reveal.
    popup.SetType(Type);
    give(&GenericPopup::SetCaption, Caption);
    give(&GenericPopup::SetDescription, Description);
    // An empty text keeps the default: a Confirm setup with only "Buy" here shows Buy and No.
    give(&GenericPopup::SetConfirmButtonCaption, ConfirmButtonCaption);
    give(&GenericPopup::SetSecondConfirmButtonCaption, Confirm2ButtonCaption);
    return Icon ? popup.SetIcon(Icon) : popup;
}

// The setup holds no actions, so callers chain SetConfirmAction and the like on the result. The
// manager reuses one object for each view, so a later call changes the same dialog.
GenericPopup& GenericPopupHandler::ShowGenericPopup(const GenericPopupSetup& setup) {
    return setup.Setup(*m_ScreenManager->ShowScreen<GenericPopup>());
}

} // namespace Zelkra
