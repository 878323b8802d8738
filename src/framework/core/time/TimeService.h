#pragma once

#include "framework/core/Services.h"

namespace Zelkra {

class ITimeService : public virtual IService {
public:
    /// The device's local wall clock.
    virtual Engine::DateTime Now() const = 0;
    /// Seconds of game time since launch.
    virtual float Time() const = 0;
};

/// Code that has no service at hand asks `Engine::Time::LocalNow()`, as this does.
class TimeService final : public Engine::Object, public virtual ITimeService {
public:
    Engine::DateTime Now() const override { return Engine::Time::LocalNow(); }
    float Time() const override { return Engine::Time::SinceStart(); }
};

} // namespace Zelkra
