#pragma once

#include "engine/Engine.h"

namespace Dorevi {

/// Pops one panel in and out. A new animation replaces the running one, and a hidden panel is switched off.
class PopAnimation {
public:
    /// From the call of `Show` to that of `Hide`.
    bool IsShown() const { return m_Shown; }
    /// Between the call of `Hide` and the end of its animation.
    bool IsHiding() const { return m_Hiding; }

    void Show(const Engine::Ref<Engine::Transform>& panel, float seconds);
    /// Does nothing unless it is shown. `hidden` runs once the panel is switched off.
    void Hide(const Engine::Ref<Engine::Transform>& panel, float seconds, std::function<void()> hidden = {});

private:
    Engine::Tween m_Running;
    bool m_Shown = false;
    bool m_Hiding = false;
};

} // namespace Dorevi
