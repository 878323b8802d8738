#pragma once

#include "battle/spells/HeroSpell.h"
#include "profile/army/PlayerSetup.h"

namespace Engine {
class Dropdown;
class Image;
class InputField;
class Text;
} // namespace Engine

namespace Dorevi {

class BasicEffects;
class DoreviPlayer;
class Hero;
class HeroChoser;

/// One stack of a sandbox army, whose size can be typed.
class UnitStackSlot final : public Engine::Component {
public:
    /// Keeps a stack's damage and health well within an `int`.
    static constexpr int LargestCount = 9999;

    static void Describe(Engine::Class<UnitStackSlot>& type);

    const std::shared_ptr<CardUnitStack>& Unit() const { return m_Unit; }
    void SetUnit(std::shared_ptr<CardUnitStack> stack);
    /// Anything but a number from 1 to `LargestCount` leaves the count as it is.
    void SetStackValue(std::string value);
    void DeleteClick() { OnDelete.Raise(this); }

    Engine::Event<Engine::Ref<UnitStackSlot>> OnDelete;

private:
    void ShowCount();

    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Image> m_UnitType; ///< Optional.
    Engine::Ref<Engine::Text> m_Label;
    Engine::Ref<Engine::InputField> m_Input;
    std::shared_ptr<CardUnitStack> m_Unit;
};

/// One side of the sandbox: a hero at level 1, and its stacks.
class PlayerUnitsSetupPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<PlayerUnitsSetupPanel>& type);

    /// Offers the heroes, and begins anew with the chosen one.
    void Init();
    /// A new player with that hero and no army.
    void HeroChange(int index);
    /// Does nothing once the army is full.
    void AddUnit(std::shared_ptr<CardUnitStack> stack);
    void RemoveUnit(Engine::Ref<UnitStackSlot> row);
    void ClearUnits();
    bool IsEmpty() const { return m_SlotsStack.empty(); }

    const std::shared_ptr<Dorevi::DoreviPlayer>& Player() const { return m_Player; }
    /// The side as it stands, for a battle that counts for nothing.
    std::shared_ptr<IPlayerSetup> CreateSetup() const;

private:
    void ShowHint();

    Engine::Ref<UnitStackSlot> m_UnitPrefab;
    Engine::Ref<BasicEffects> m_BasicHeroEffects;
    Engine::Ref<Engine::Transform> m_SlotParent;
    Engine::Ref<Engine::Dropdown> m_HeroDropdown;
    Engine::Ref<HeroChoser> m_HeroChoser;
    Engine::Ref<Engine::SceneObject> m_EmptyHint;
    std::vector<HeroSpellSetup> m_SpellBook; ///< Of every hero.
    int m_MaxArmySize = 7;

    std::vector<std::shared_ptr<Hero>> m_Heroes; ///< In the order of the drop-down.
    std::vector<Engine::Ref<UnitStackSlot>> m_SlotsStack;
    std::shared_ptr<Dorevi::DoreviPlayer> m_Player;
};

} // namespace Dorevi
