#pragma once

#include "engine/app/Runtime.h"
#include "engine/core/Ref.h"

namespace Engine {

class Canvas;
class Control;
class SceneObject;

/// Knows the live canvases, keeps them before their cameras, and runs the layout and the dips of controls.
class CanvasSystem final : public Module {
public:
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    /// Advances the control's dip in every frame until it has come to rest.
    void AnimateDip(Control& control);

    /// See `Input::ObjectAt`.
    Ref<SceneObject> ObjectAt(Vector2 screenPoint) const;

    void Animate() override;
    void Layout() override;

private:
    std::vector<Ref<Canvas>> m_Canvases;
    /// Those that cover the screen by themselves, as the scenes' structure stood when they were last found.
    std::vector<Ref<Canvas>> m_Outermost;
    std::optional<std::uint64_t> m_OutermostStructure;
    std::vector<Ref<Control>> m_Dipping;
};

} // namespace Engine
