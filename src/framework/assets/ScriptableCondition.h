#pragma once

#include "engine/content/Asset.h"

namespace Zelkra {

/// A question about the game that content asks, such as whether a tutorial may begin.
class ScriptableCondition : public Engine::Asset {
public:
    virtual bool IsConditionMet() = 0;
};

} // namespace Zelkra
