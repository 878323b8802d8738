#pragma once

#include "roster/cards/UnitAbility.h"
#include "ui/cards/views/Elements.h"

namespace Zelkra {
class DynamicMaterial;
}

namespace Dorevi {

class DoreviUnitCard;
class IPlayerHero;
class IUnit;
struct ArmyStackCard;

/// One ability. While it is locked it is greyed, and shows the level that brings it.
class AbilityPrefab final : public Engine::Component {
public:
    static void Describe(Engine::Class<AbilityPrefab>& type);

    void SetAbility(Dorevi::Ability ability);
    const Dorevi::Ability& Ability() const { return m_Ability; }
    void SetLocked(bool locked);
    /// That of its type, if it has one.
    static Engine::Ref<Engine::Sprite> GetDefaultIcon(const Dorevi::Ability& ability);

    void Click() { OnClick.Raise(this); }

    Engine::Event<Engine::Ref<AbilityPrefab>> OnClick;

private:
    Engine::Ref<Zelkra::DynamicMaterial> m_PanelDM;
    Engine::Ref<Zelkra::DynamicMaterial> m_IconDM;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::SceneObject> m_Overlay;
    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::Text> m_UnlockText;
    /// Where one ability may come twice, at two levels, only its description tells the two apart.
    bool m_DescribedWhileLocked = false;
    Dorevi::Ability m_Ability;
};

/// Lists abilities as its own children.
class AbilitiesPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<AbilitiesPanel>& type);

    /// For `CreateAbility`: the ability is never locked.
    static constexpr int AnyLevel = -1;

    /// Holders listen while they are enabled, and show the description.
    static inline Engine::StaticEvent<Engine::Ref<AbilityPrefab>> OnAbilityClick;

    /// Those that it has, and then those that it will gain.
    void Create(const DoreviUnitCard& card);
    void Create(const ArmyStackCard& unit);
    void Create(const IPlayerHero& hero);
    void Create(const IUnit& unit);
    const std::vector<Engine::Ref<AbilityPrefab>>& Abilities() const { return m_Abilities; }

    static Ability CreateAbility(const UnitAbilityStats& cardAbility, int abilityUnlockLevel,
                                 int enityLevel = AnyLevel);

private:
    void Show(const std::vector<Ability>& abilities);

    Engine::Ref<AbilityPrefab> m_Prefab;
    std::vector<Engine::Ref<AbilityPrefab>> m_Abilities;
};

} // namespace Dorevi
