#pragma once

#include "engine/Engine.h"
#include "framework/core/Identity.h"
#include "framework/core/text/TextReference.h"

namespace Engine {
class Sprite;
}

namespace Dorevi {

/// Tells the abilities that change an attack from those that change a defence.
class UnitCardAbilityType final : public Engine::Asset {
public:
    static void Describe(Engine::Class<UnitCardAbilityType>& type);

    std::string Name() const { return m_Name.Value(); }

    Engine::Ref<Engine::Sprite> Icon;

private:
    Zelkra::TextReference m_Name;
};

/// Names something special that units can do. The attack and defence factories know what it does.
class UnitCardAbility final : public Engine::Asset, public virtual Zelkra::IIdentificable {
public:
    static void Describe(Engine::Class<UnitCardAbility>& type);

    int Id() const override { return m_Id; }
    void SetId(int id) override { m_Id = id; }
    /// Both are patterns, with {0} for the chance and {1} for the value.
    std::string Name() const { return NameText.Value(); }
    std::string Description() const { return DescriptionText.Value(); }

    Engine::Ref<Engine::Sprite> Icon;
    Zelkra::TextReference NameText;
    Zelkra::TextReference DescriptionText;
    Engine::Ref<UnitCardAbilityType> Type;

private:
    int m_Id = 0;
};

/// An ability with the numbers that one unit has for it at one level.
struct UnitAbilityStats {
    static void Describe(Engine::Class<UnitAbilityStats>& type);

    std::string Name() const;
    std::string Description() const;
    /// The same ability, with numbers that differ by less than a thousandth.
    bool operator==(const UnitAbilityStats& other) const;

    Engine::Ref<UnitCardAbility> Ability;
    float Chance = 0; ///< In percent.
    float Value = 0;  ///< Its meaning depends on the ability.
};

/// An ability that a card gains at a higher level.
struct LockedAbility {
    UnitAbilityStats AbilityStats;
    int UnlockLevel = 0;
};

/// An ability of a unit or a hero, as panels show it.
struct Ability {
    /// Hashes and compares by `Id`, for sets that hold each ability once.
    struct NameEqualityComparer {
        std::size_t operator()(const Ability& ability) const { return std::hash<int>()(ability.Id); }
        bool operator()(const Ability& a, const Ability& b) const { return a.Id == b.Id; }
    };

    static constexpr NameEqualityComparer NameComparer{};

    bool operator==(const Ability& other) const { return Name == other.Name; }

    Engine::Ref<Engine::Sprite> Icon;
    std::string Description;
    std::string Name;
    int Id = 0;
    Engine::Ref<UnitCardAbilityType> Type; ///< None for a hero's.
    int UnlockLevel = 0;
    bool Locked = false;
};

} // namespace Dorevi
