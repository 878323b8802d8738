#pragma once

#include "engine/canvas/controls/Button.h"

namespace Engine {

class ToggleGroup;

/// A button that is on or off.
class Toggle : public Button {
public:
    static void Describe(Class<Toggle>& type);

    DataEvent<bool> OnValueChanged;

    bool IsOn() const { return m_IsOn; }
    void SetOn(bool on) { Change(on, true); }
    void SetOnWithoutNotify(bool on) { Change(on, false); }

    const Ref<ToggleGroup>& Group() const { return m_Group; }

protected:
    void WhenEnabled() override;
    void WhenClicked() override;

private:
    void Change(bool on, bool notify);
    /// If it is on, switches the others of its group off.
    void TellGroup(bool notify);
    void ShowValue();

    bool m_IsOn = false;
    Ref<SceneObject> m_WhenOn;  ///< Active exactly while it is on.
    Ref<SceneObject> m_WhenOff; ///< Active exactly while it is off.
    Ref<ToggleGroup> m_Group;
};

/// Of the toggles that name it, at most one is on.
class ToggleGroup final : public Component {
public:
    static void Describe(Class<ToggleGroup>& type);

    /// Empty if all are off.
    Ref<Toggle> Current() const;

private:
    friend class Toggle;

    bool m_AllowSwitchOff = false; ///< Whether a tap on the one that is on turns it off.
    Ref<Toggle> m_Current;         ///< The one that was on last.
};

} // namespace Engine
