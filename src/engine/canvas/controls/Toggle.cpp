/*
 * Keeps an on or off value and shows it through two objects. Clicks and the setters meet in
 * Change, which acts only if the value differs, and then has TellGroup switch off the toggle that
 * was on before.
 */
#include "engine/canvas/controls/Toggle.h"

namespace Engine {

void Toggle::Describe(Class<Toggle>& type) {
    type.Field("IsOn", &Toggle::m_IsOn)
        .Field("WhenOn", &Toggle::m_WhenOn)
        .Field("WhenOff", &Toggle::m_WhenOff)
        .Field("Group", &Toggle::m_Group)
        .Field("OnValueChanged", &Toggle::OnValueChanged)
        .Method("SetOn", &Toggle::SetOn);
}
ENGINE_CLASS(Toggle, Button);

void Toggle::WhenEnabled() {
    Button::WhenEnabled();
    ShowValue();
    // Where several toggles of a group start on, the last to be enabled stays on.
    TellGroup(false);
}

void Toggle::WhenClicked() {
    if (!m_IsOn || !m_Group || m_Group->m_AllowSwitchOff) {
        SetOn(!m_IsOn);
    }
}

void Toggle::Change(bool on, bool notify) {
    if (std::exchange(m_IsOn, on) == on) {
        return;
    }
    ShowValue();
    TellGroup(notify);
    if (notify) {
        OnValueChanged.Raise(on);
    }
}

void Toggle::TellGroup(bool notify) {
    if (!m_Group || !m_IsOn) {
        return;
    }
    // Recorded before the former one is switched off; being off by then, that one leaves m_Current
    // alone. Its event comes before this toggle's own.
    if (const Ref<Toggle> former = std::exchange(m_Group->m_Current, this); former && former != this) {
        former->Change(false, notify);
    }
}

void Toggle::ShowValue() {
    if (m_WhenOn) {
        m_WhenOn->SetActive(m_IsOn);
    }
    if (m_WhenOff) {
        m_WhenOff->SetActive(!m_IsOn);
    }
}

void ToggleGroup::Describe(Class<ToggleGroup>& type) {
    type.Field("AllowSwitchOff", &ToggleGroup::m_AllowSwitchOff);
}
ENGINE_CLASS(ToggleGroup, Component);

Ref<Toggle> ToggleGroup::Current() const {
    // Switching a toggle off does not clear m_Current, hence the second check.
    return m_Current && m_Current->IsOn() ? m_Current : nullptr;
}

} // namespace Engine
