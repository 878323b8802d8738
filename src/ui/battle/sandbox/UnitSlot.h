#pragma once

#include "battle/units/IUnitTemplate.h"
#include "engine/Engine.h"
#include "framework/components/Panels.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Dorevi {

/// Shows a kind of creature.
class UnitSlot final : public Engine::Component {
public:
    static void Describe(Engine::Class<UnitSlot>& type);

    /// A copy of this prefab.
    Engine::Ref<UnitSlot> Create(Engine::Ref<Engine::Transform> parent);
    UnitSlot& SetUnit(std::shared_ptr<IUnitTemplate> unit);
    const std::shared_ptr<IUnitTemplate>& Unit() const { return m_Unit; }
    /// As a tooltip, for a slot that has no room for a label.
    void ShowName();

private:
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Text> m_UnitName; ///< Optional.
    std::shared_ptr<IUnitTemplate> m_Unit;
};

class UnitsPanel final : public Zelkra::GenericItemPanel<std::shared_ptr<IUnitTemplate>, UnitSlot> {
public:
    static void Describe(Engine::Class<UnitsPanel>& type);

private:
    void SetupPrefab(const std::shared_ptr<IUnitTemplate>& unit, UnitSlot& slot) override;
};

} // namespace Dorevi
