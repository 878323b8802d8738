#pragma once

#include "engine/Engine.h"
#include "framework/core/Services.h"

namespace Dorevi {

/// The game's one tooltip. The next press or Back key hides it.
class ITooltipService : public virtual Zelkra::IService {
public:
    /// `centerX` puts it over the middle of `origin`, rather than over its pivot.
    virtual void Show(std::string text, Engine::Ref<Engine::Transform> origin, bool centerX = false) = 0;
    /// Takes the panel into its window, and destroys it when the next tooltip is shown.
    virtual void Show(Engine::Ref<Engine::RectTransform> tooltip, Engine::Ref<Engine::Transform> origin) = 0;
    virtual void Hide() = 0;
    /// Where the window of the last `Show` stands once it is open, in the local space of `space`.
    virtual Engine::Rect OpenArea(const Engine::Transform& space) const = 0;
};

} // namespace Dorevi
