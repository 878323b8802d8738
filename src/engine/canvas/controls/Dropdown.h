#pragma once

#include "engine/canvas/controls/Button.h"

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
/// its first `Text` gets the option's text, and its descendant named "Icon", if any, the option's icon.
class Dropdown final : public Button {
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

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenClicked() override { Open(); }
    void AddItem(int index);
    void KeepListOnScreen();

    std::vector<DropdownOption> m_Options;
    int m_Value = 0;
    Ref<Text> m_Caption;
    Ref<Image> m_CaptionIcon;
    Ref<RectTransform> m_List;
    Ref<SceneObject> m_Item;

    Ref<SceneObject> m_Blocker; ///< Takes the taps beside the open list.
    Ref<SceneObject> m_OpenList;
};

} // namespace Engine
