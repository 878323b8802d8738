#pragma once

#include "framework/core/Services.h"

namespace Dorevi {

struct PointerData {
    Engine::Vector2 Position; ///< On the screen, now.
    bool IsOverUI = false;    ///< When it went down.
};

/// Tells taps from drags, wherever they happen. Positions are reference pixels.
class IInputService : public virtual Zelkra::IService {
public:
    virtual float Horizontal() const = 0;
    virtual float Vertical() const = 0;
    virtual Engine::Vector2 MousePosition() const = 0;
    virtual bool IsPointerOverUI() const = 0;

    /// Released near where it was pressed, even after a drag away and back.
    Engine::Event<PointerData> OnClick;
    Engine::Event<PointerData> OnBeginDrag;
    /// In every frame of a drag, with where it began and where it is.
    Engine::Event<Engine::Vector2, Engine::Vector2> OnDrag;
    Engine::Event<PointerData> OnDragFinished;
};

} // namespace Dorevi
