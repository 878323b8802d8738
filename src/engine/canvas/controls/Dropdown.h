#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/input/Input.h"

namespace Engine {

class Image;
class Text;

struct DropdownOption {
    static void Describe(Class<DropdownOption>& type);
    void ReadShorthand(const Value& data) { Text = data.AsText(); }

    std::string Text;
    Ref<Sprite> Icon;
};

/// A button that shows the chosen one of its options, and opens a list of them all over the rest of the screen.
///
/// `List` is an inactive child. `Item` is a toggle within it, under a layout group, that is copied for each option:
/// its first `Text` gets the option's text, and its child named "Icon", if any, the option's icon.
class Dropdown final : public Button, public virtual IKeyboardHandler {
public:
    static void Describe(Class<Dropdown>& type);

    DataEvent<int> OnValueChanged;

    const std::vector<DropdownOption>& Options() const { return m_Options; }
    /// Keeps the value as far as it is in range, and tells nobody.
    void SetOptions(std::vector<DropdownOption> options);

    /// The index of the chosen option.
    int Value() const { return m_Value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return static_cast<bool>(m_Blocker); }
    void Open();
    void Close();

    bool OnKey(Key key) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenClicked() override { Open(); }
    Ref<SceneObject> AddItem(const Ref<SceneObject>& pattern, int index);

    std::vector<DropdownOption> m_Options;
    int m_Value = 0;
    Ref<Text> m_Caption;
    Ref<Image> m_CaptionIcon;
    Ref<RectTransform> m_List;
    Ref<SceneObject> m_Item;

    Ref<SceneObject> m_Blocker; ///< Holds the open list, and takes the taps beside it.
};

} // namespace Engine
