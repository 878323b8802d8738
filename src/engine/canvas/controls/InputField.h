#pragma once

#include "engine/canvas/controls/Control.h"
#include "engine/data/DataEvent.h"
#include "engine/input/Input.h"

namespace Engine {

class Image;
class Text;

enum class InputKind { Any, Integer, Alphanumeric };
ENGINE_ENUM(InputKind, Any, Integer, Alphanumeric);

/// One line that the player types. A tap begins the editing; Enter, Escape or a tap elsewhere ends it.
class InputField final : public Control, public virtual IKeyboardHandler {
public:
    static void Describe(Class<InputField>& type);

    DataEvent<std::string> OnValueChanged;
    /// However the editing ended. Escape first puts back what was there before.
    DataEvent<std::string> OnEndEdit;
    /// On Enter, after `OnEndEdit`.
    DataEvent<std::string> OnSubmit;

    InputField() : Control(0) {}

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    void BeginEditing();

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnSelect() override;
    void OnDeselect() override;
    bool OnKey(Key key) override;
    void OnText(const std::string& text) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EveryFrame() override;
    bool Allows(char32_t character, const std::u32string& text) const;
    void Edit(const std::u32string& text, int caret);
    void Show();

    std::string m_Text;
    Ref<Text> m_Label;
    Ref<SceneObject> m_Placeholder; ///< Active while the text is empty.
    InputKind m_Kind = InputKind::Any;
    int m_CharacterLimit = 0; ///< Of what is typed; 0 for none.

    bool m_Editing = false;
    bool m_JustBegun = false;
    std::string m_TextBeforeEditing;
    int m_Caret = 0;      ///< The number of characters before it.
    int m_FirstShown = 0; ///< The characters before this one have scrolled out.
    float m_BlinkSeconds = 0;
    Ref<Image> m_CaretImage;
};

} // namespace Engine
