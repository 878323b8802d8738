#pragma once

#include "engine/Engine.h"

namespace Dorevi {

/// The flash over the whole screen, as the rules see it.
class IScreenEffect {
public:
    virtual ~IScreenEffect() = default;

    /// The battle screen's; empty where a battle runs without one.
    static inline Engine::Global<Engine::Ref<IScreenEffect>> Instance;

    /// To the colour and back within `lenght` seconds.
    virtual void DoFade(float lenght, Engine::Color color) = 0;
};

} // namespace Dorevi
