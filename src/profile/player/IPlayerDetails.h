#pragma once

#include "framework/core/Services.h"
#include "profile/ProfileEvents.h"
#include "profile/army/Army.h"
#include "roster/heroes/SpellBook.h"

// The sides of the player's profile. One service implements them all.

namespace Dorevi {

class DoreviSpellCard;
class Hero;
class UnitHealingTimer;
struct PlayerHeroChange;

class IPlayerAccount : public virtual Zelkra::IService {};

class IPlayerDetails : public virtual Zelkra::IService {
public:
    virtual int Level() const = 0;
    virtual int Experience() const = 0;
    virtual std::string Username() const = 0;
    /// Trophies, never below 0.
    virtual int Score() const = 0;
    /// That of the current hero.
    virtual Engine::Ref<Engine::Sprite> Icon() const = 0;

    virtual void AddAccountExperience(int experience) = 0;
    virtual void ChangeUsername(std::string newUsername) = 0;
    /// Also moves the arena rank.
    virtual void AddScore(int rewardValue) = 0;

    Engine::Event<IntChangeArgs> OnScoreChange;
    Engine::Event<const std::string&> OnUsernameChanged; ///< With the name before.
};

/// The heroes that the player owns, and the army of the current one.
class IPlayerDorevi : public virtual Zelkra::IService {
public:
    /// These two follow the highest rank reached.
    virtual int HeroUnitSlots() const = 0;
    virtual int HeroSpellSlots() const = 0;
    /// The current one.
    virtual std::shared_ptr<CardsPlayerHero> PlayerHero() const = 0;
    virtual const std::vector<std::shared_ptr<CardsPlayerHero>>& PlayerDorevi() const = 0;

    /// Fields an owned unit card, or moves it to that slot.
    virtual void AddUnitToHero(int unitId, int slotIndex) = 0;
    virtual void RemoveUnitFromHero(int unitId) = 0;
    virtual void AddHeroExperience(int heroExperience) = 0;
    virtual void ChangeHero(std::shared_ptr<CardsPlayerHero> hero) = 0;
    /// A hero that is owned already gains a level instead.
    virtual void AddHero(const Hero& rewardHero) = 0;

    virtual std::vector<ArmyStackCard> GetHeroCardArmy() const = 0;
    virtual std::vector<std::shared_ptr<DoreviSpellCard>> GetHeroCardSpellBook() const = 0;

    /// Never raised: each hero announces its own stat points.
    Engine::Event<const PlayerHeroChange&> OnHeroStatChange;
};

/// One stack for every unit card that the player owns, and their healing.
class IPlayerArmy : public virtual Zelkra::IService {
public:
    virtual const UnitCardArmy& Army() const = 0;
    virtual std::vector<ArmyStackCard> GetCardArmy() const = 0;

    virtual void HealUnit(CardUnitStack& cardStack, int healCount) = 0;
    virtual void HealHeroArmy(const CardsPlayerHero& hero) = 0;
    /// For the current hero's stacks.
    virtual void PauseHealing() = 0;
    /// Its running timer, or none.
    virtual Engine::Ref<UnitHealingTimer> GetUnitHealing(const CardUnitStack& cardStack) const = 0;
    /// The running timer that ends last, or none.
    virtual Engine::Ref<UnitHealingTimer> GetLatestHealingUnit(const CardsPlayerHero& hero) const = 0;
    /// For one creature.
    virtual float GetUnitHealingCost(const CardUnitStack& cardStack) const = 0;
};

/// Every spell that the player owns.
class IPlayerSpellBook : public virtual Zelkra::IService {
public:
    virtual const SpellBook& PlayerSpells() const = 0;
    virtual std::vector<std::shared_ptr<DoreviSpellCard>> GetCardSpellBook() const = 0;
};

} // namespace Dorevi
