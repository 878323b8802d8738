/*
 * Edits a string and shows it in a label that may be too narrow for it. Typing, keys and calls
 * change m_Text, and each of these paths goes through Show, which clamps m_Caret and writes to the
 * label the piece around the caret that fits. Selection drives the editing: OnSelect begins it,
 * OnDeselect or WhenDisabled ends it. Caret positions count code points, so the string is
 * converted before it is cut.
 */
#include "engine/canvas/controls/InputField.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

#include <functional>

namespace Engine {
namespace {

constexpr float BlinkPeriod = 1;
constexpr float CaretWidth = 3;

/// The largest count from 0 to `most` for which `fits` holds, where it holds for every count below one for which it
/// does. Counts are tried doubling and then halving, so none is beyond twice the answer, and a piece of a long text
/// that fits is found in time that grows with the piece rather than with the text.
int MostThatFit(int most, const std::function<bool(int)>& fits) {
    // Throughout, good fits, while bad does not or is one more than most. With 10 at most and 5
    // that fit, 1, 2 and 4 pass and 8 fails; then 6 fails and 5 passes. With most at 0 nothing is
    // tried.
    int good = 0;
    int bad = most + 1;
    for (int count = 1; count <= most; count = count == most ? most + 1 : std::min(most, 2 * count)) {
        if (!fits(count)) {
            bad = count;
            break;
        }
        good = count;
    }
    while (bad - good > 1) {
        const int middle = good + (bad - good) / 2;
        (fits(middle) ? good : bad) = middle;
    }
    return good;
}

} // namespace

void InputField::Describe(Class<InputField>& type) {
    type.Field("Text", &InputField::m_Text)
        .Required("Label", &InputField::m_Label)
        .Field("Placeholder", &InputField::m_Placeholder)
        .Field("Kind", &InputField::m_Kind)
        .Field("CharacterLimit", &InputField::m_CharacterLimit)
        .Field("OnValueChanged", &InputField::OnValueChanged)
        .Field("OnEndEdit", &InputField::OnEndEdit)
        .Field("OnSubmit", &InputField::OnSubmit)
        .Method("SetText", &InputField::SetText);
}
ENGINE_CLASS(InputField, Control);

// Checks neither the kind nor the character limit: only OnText asks Allows.
void InputField::SetText(std::string text) {
    if (text != m_Text) {
        SetTextWithoutNotify(std::move(text));
        OnValueChanged.Raise(m_Text);
    }
}

void InputField::SetTextWithoutNotify(std::string text) {
    if (text != m_Text) {
        m_Text = std::move(text);
        // Beyond any end; Show clamps it to the length of the new text.
        m_Caret = INT32_MAX;
        Show();
    }
}

void InputField::BeginEditing() {
    if (AcceptsInput()) {
        Input::SetSelected(GetSceneObject());
    }
}

void InputField::OnPointerDown(const PointerEvent& pointer) {
    Control::OnPointerDown(pointer);
    // The tap that begins the editing leaves the caret at the end; later ones move it.
    if (!m_Editing || std::exchange(m_JustBegun, false)) {
        return;
    }
    const float x = ScreenToLocal(*m_Label->GetTransform(), pointer.Position).x;
    const int shown = static_cast<int>(ToCodePoints(m_Label->GetText()).size());
    int before = 0;
    // Passes a character while the tap lies right of its middle. For one from 10 to 20, a tap at
    // 16 gives 30 < 32 and goes on, and one at 14 gives 30 < 28 and stops before it.
    while (before < shown && m_Label->CaretPosition(before).x + m_Label->CaretPosition(before + 1).x < 2 * x) {
        ++before;
    }
    m_Caret = m_FirstShown + before;
    Show();
}

void InputField::OnSelect() {
    m_Editing = true;
    m_JustBegun = Input::PointerWentDown();
    m_TextBeforeEditing = m_Text;
    m_Caret = INT32_MAX;
    if (!m_CaretImage) {
        m_CaretImage = SceneObject::CreateRect("Caret", m_Label->GetTransform())->AddComponent<Image>();
        m_CaretImage->SetCatchesPointer(false);
    }
    Show();
}

void InputField::OnDeselect() {
    if (std::exchange(m_Editing, false)) {
        Show();
        OnEndEdit.Raise(m_Text);
    }
}

bool InputField::OnKey(Key key) {
    std::u32string text = ToCodePoints(m_Text);
    switch (key) {
    case Key::Escape:
        SetText(m_TextBeforeEditing);
        Input::SetSelected(nullptr);
        break;
    case Key::Enter:
        Input::SetSelected(nullptr);
        OnSubmit.Raise(m_Text);
        break;
    case Key::Backspace:
        // At 0 the erase would start at -1 and throw. Delete needs no such check, as an erase at
        // the very end removes nothing.
        if (m_Caret > 0) {
            Edit(text.erase(m_Caret - 1, 1), m_Caret - 1);
        }
        break;
    case Key::Delete:
        Edit(text.erase(m_Caret, 1), m_Caret);
        break;
    case Key::Left:
    case Key::Right:
        Edit(text, m_Caret + (key == Key::Left ? -1 : 1));
        break;
    case Key::Home:
    case Key::Up:
        Edit(text, 0);
        break;
    case Key::End:
    case Key::Down:
        Edit(text, INT32_MAX);
        break;
    }
    return true;
}

void InputField::OnText(const std::string& typed) {
    std::u32string text = ToCodePoints(m_Text);
    int caret = m_Caret;
    for (const char32_t character : ToCodePoints(typed)) {
        // Checked against the text as it grows, so that a long input is cut at the limit: with a
        // limit of 5 and abc there, xyz adds only x and y.
        if (Allows(character, text)) {
            text.insert(caret++, 1, character);
        }
    }
    Edit(text, caret);
}

void InputField::WhenEnabled() {
    Control::WhenEnabled();
    m_Label->SetRichText(false);
    Show();
}

void InputField::WhenDisabled() {
    Control::WhenDisabled();
    // The flag is cleared first, so that an OnDeselect called from here finds no editing to end
    // and raises nothing.
    if (std::exchange(m_Editing, false)) {
        Input::SetSelected(nullptr);
    }
}

void InputField::EveryFrame() {
    if (m_Editing) {
        m_BlinkSeconds = Repeat(m_BlinkSeconds + Time::UnscaledDelta(), BlinkPeriod);
        m_CaretImage->SetAlpha(m_BlinkSeconds < BlinkPeriod / 2 ? 1 : 0);
    }
}

bool InputField::Allows(char32_t character, const std::u32string& text) const {
    if (character < ' ' || character == 0x7f || (m_CharacterLimit > 0 && std::ssize(text) >= m_CharacterLimit)) {
        return false;
    }
    const bool digit = character >= '0' && character <= '9';
    switch (m_Kind) {
    case InputKind::Integer:
        return digit;
    case InputKind::Alphanumeric:
        return digit || (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    default:
        return true;
    }
}

// Shows before it raises, so that listeners find label and caret up to date. A mere move of the
// caret comes through here too, and raises nothing.
void InputField::Edit(const std::u32string& text, int caret) {
    const std::string before = std::exchange(m_Text, FromCodePoints(text));
    m_Caret = caret;
    Show();
    if (m_Text != before) {
        OnValueChanged.Raise(m_Text);
    }
}

void InputField::Show() {
    const std::u32string text = ToCodePoints(m_Text);
    const int length = static_cast<int>(text.size());
    m_Caret = Clamp(m_Caret, 0, length);
    if (m_Placeholder) {
        m_Placeholder->SetActive(text.empty());
    }

    // The label gets as much of the text as fits, with the caret in it: first as much as fits before the caret, then
    // as much after it.
    const int anchor = m_Editing ? m_Caret : 0;
    const float room = m_Label->GetRect()->Size().x;
    const auto showAndFit = [&](int first, int end) {
        m_Label->SetText(FromCodePoints(std::u32string_view(text).substr(first, end - first)));
        return room <= 0 || m_Label->PreferredWidth() <= room;
    };
    // Each trial is written to the label to be measured. With characters of equal width, room for
    // 4 and the caret at 6 of 10, 4 fit before it, so m_FirstShown is 2 and none fit after; with
    // the caret at 2, m_FirstShown is 0 and 2 fit after.
    m_FirstShown = anchor - MostThatFit(anchor, [&](int before) { return showAndFit(anchor - before, anchor); });
    const int after = MostThatFit(length - anchor, [&](int count) { return showAndFit(m_FirstShown, anchor + count); });
    // The last trial may have been one that did not fit, so the answer is written again.
    showAndFit(m_FirstShown, anchor + after);

    if (m_CaretImage) {
        m_BlinkSeconds = 0;
        m_CaretImage->SetAlpha(m_Editing ? 1 : 0);
        m_CaretImage->GetRect()->SetSizeDelta({CaretWidth, m_Label->FittedSize()});
        m_CaretImage->GetRect()->SetLocalPosition(
            {m_Label->CaretPosition(anchor - m_FirstShown) + Vector2(CaretWidth / 2, 0), 0});
    }
}

} // namespace Engine
