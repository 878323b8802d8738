#pragma once

#include "engine/Engine.h"

namespace Dorevi {

/// Pops one panel in and out. A new animation replaces the running one, and a hidden panel is switched off.
class PopAnimation {
public:
    /// From the call of `Show` to that of `Hide`.
    bool IsShown() const { return m_Shown; }

    void Show(const Engine::Ref<Engine::Transform>& panel, float seconds);
    /// Does nothing unless it is shown.
    void Hide(const Engine::Ref<Engine::Transform>& panel, float seconds);

private:
    Engine::Tween m_Running;
    bool m_Shown = false;
};

} // namespace Dorevi
