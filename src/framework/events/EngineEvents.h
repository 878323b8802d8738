#pragma once

#include "engine/Engine.h"

// Events and callbacks that content binds to methods.

namespace Zelkra {

using IntEngineEvent = Engine::DataEvent<int>;
using StringEngineEvent = Engine::DataEvent<std::string>;
using FloatEngineEvent = Engine::DataEvent<float>;
using BoolEngineEvent = Engine::DataEvent<bool>;

using IntCallback = Engine::DataCallback<int>;
using StringCallback = Engine::DataCallback<std::string>;
using BoolCallback = Engine::DataCallback<bool>;
using UiRectCallback = Engine::DataCallback<Engine::Ref<Engine::RectTransform>>;

} // namespace Zelkra
