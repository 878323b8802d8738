#pragma once

#include "battle/units/DoreviUnitBase.h"

namespace Dorevi {

/// The unit that battles spawn, for a stack of any template.
class DoreviCardUnit final : public DoreviUnitBase {
public:
    static void Describe(Engine::Class<DoreviCardUnit>& type);

    void SetUnit(std::shared_ptr<IUnitStack> stack) override;
    int UnitLevel() const override { return m_UnitLevel; }
    /// What the unit's level label says; empty for a unit that has none.
    static std::string LevelTextOf(const IUnit& unit);

private:
    Engine::Ref<Engine::Text> m_LevelText;
    int m_UnitLevel = 1;
};

/// A unit of a plain `UnitTemplate`, which has neither card nor levels.
class DoreviUnit final : public DoreviUnitBase {
public:
    /// Throws unless it is a `UnitStack`.
    void SetUnit(std::shared_ptr<IUnitStack> stack) override;
    int UnitLevel() const override { return 1; }
    Engine::Ref<Engine::Sprite> Icon() const override;
    void MarkAsFinished() override;
};

} // namespace Dorevi
