#pragma once

#include "framework/core/Services.h"

namespace Dorevi {

class ICameraEffectService : public virtual Zelkra::IService {
public:
    /// Flies into the hub's arena, and runs `flyFinished` under the flash at the end. The player can do nothing
    /// meanwhile, and a second flight is ignored.
    virtual void Run(std::function<void()> flyFinished) = 0;
    virtual bool IsFlying() const = 0;
    /// A short jolt of the whole picture.
    virtual void Shake() = 0;
};

} // namespace Dorevi
