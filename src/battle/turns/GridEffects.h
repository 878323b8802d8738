#pragma once

#include "engine/Engine.h"

namespace Dorevi {

class IUnit;
class UnitEffectPrefab;

/// The signs over a unit that waits or gives up its action. Each call gives the seconds for which to pause for it.
class GridEffects final : public Engine::Asset {
public:
    static void Describe(Engine::Class<GridEffects>& type);

    float PlayUserSkipEffect(IUnit& unit) const { return Play(m_UserSkipEffect, unit); }
    float PlaySkipEffect(IUnit& unit) const { return Play(m_SkipEffect, unit); }
    float PlayWaitEffect(IUnit& unit) const { return Play(m_WaitEffect, unit); }

private:
    static float Play(const Engine::Ref<UnitEffectPrefab>& effect, IUnit& unit);

    Engine::Ref<UnitEffectPrefab> m_UserSkipEffect;
    Engine::Ref<UnitEffectPrefab> m_SkipEffect;
    Engine::Ref<UnitEffectPrefab> m_WaitEffect;
};

} // namespace Dorevi
