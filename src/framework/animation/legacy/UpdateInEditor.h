#pragma once

#include "engine/Engine.h"

namespace Zelkra {

/// The base of the older animators, which the engine updates itself.
class UpdateInEditor : public Engine::Component {
protected:
    /// In every frame.
    virtual void Update2() {}

    /// In seconds of game time.
    virtual float GetTime() const { return Engine::Time::SinceStart(); }
    virtual float GetDeltaTime() const { return Engine::Time::Delta(); }

private:
    void EveryFrame() override { Update2(); }
};

} // namespace Zelkra
