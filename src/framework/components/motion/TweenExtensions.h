#pragma once

#include "engine/Engine.h"

/// Popping in and out. Both swell to 1.1 on the way, take 0.2 s more than `animationTime`, and leave the object active.
namespace Zelkra::TweenExtensions {

Engine::Tween DOAnimateShow(const Engine::Ref<Engine::Transform>& transform, float animationTime,
                            std::function<void()> callback = {});
Engine::Tween DOAnimateHide(const Engine::Ref<Engine::Transform>& transform, float animationTime,
                            std::function<void()> callback = {});

} // namespace Zelkra::TweenExtensions
