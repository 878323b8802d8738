/*
 * Declares the object that holds the player's profile in memory and answers for it through
 * separate interfaces for account, heroes, army and spell book. A stored record comes in through
 * the load callbacks, which fill the score, then the army and the spells, and last the roster,
 * whose heroes take their stacks from the army. OnSave turns the same state back into a record.
 * The short queries are answered here from the current hero, the army or the score manager. Calls
 * that go through the current hero need a load first, since m_PlayerHero starts out null.
 */
#pragma once

#include "framework/persistence/MigrationMonoPersistentObject.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/player/PlayerDetailsData.h"
#include "profile/player/PlayerScoreManager.h"

namespace Dorevi {

class IDoreviSpellCardService;
class IPowerCalculatorService;
class PlayerArmyHealingDetails;
class ScriptableConfiguration;
class UnitCard;
struct CombatEndedEvent;
struct CombatStartedEvent;

/// The player's profile: name, trophies, heroes, army and spells.
///
/// The card stores say what is owned, and the profile follows them with exactly one stack or spell for each card. A
/// hero's army holds the very stacks of `Army`, so losses and healing show everywhere at once.
class PlayerDetails final : public MigrationMonoPersistentObject<PlayerDetailsData>,
                            public virtual IPlayerAccount,
                            public virtual IPlayerDetails,
                            public virtual IPlayerDorevi,
                            public virtual IPlayerArmy,
                            public virtual IPlayerSpellBook,
                            public virtual IInitializableContext,
                            public virtual Zelkra::IStarteable {
public:
    static void Describe(Engine::Class<PlayerDetails>& type);

    void Initialize(IDoreviGameContext& context) override;
    void OnStart() override;

    int Level() const override { return m_Level; }
    int Experience() const override { return m_Experience; }
    std::string Username() const override { return m_Username; }
    int Score() const override { return m_ScoreManager.Score(); }
    Engine::Ref<Engine::Sprite> Icon() const override { return m_PlayerHero->Icon(); }
    void AddAccountExperience(int experience) override;
    void ChangeUsername(std::string newUsername) override;
    // The score moves first and the event follows, so listeners get the old and new totals as they
    // were really applied: a change of -30 at score 10 is raised as 10 to 0. Any rank moves are
    // done by then, as ProcessScoreChange makes them before it returns.
    void AddScore(int rewardValue) override { OnScoreChange.Raise(m_ScoreManager.ProcessScoreChange(rewardValue)); }

    int HeroUnitSlots() const override;
    int HeroSpellSlots() const override;
    std::shared_ptr<CardsPlayerHero> PlayerHero() const override { return m_PlayerHero; }
    // A reference to the live roster, not a copy. LoadRoster clears and refills it, so iterators
    // into it must not be kept across a load.
    const std::vector<std::shared_ptr<CardsPlayerHero>>& PlayerDorevi() const override { return m_PlayerDorevi; }
    void AddUnitToHero(int unitId, int slotIndex) override;
    void RemoveUnitFromHero(int unitId) override { Withdraw(*m_PlayerHero, unitId); }
    void AddHeroExperience(int heroExperience) override { GainExperience(*m_PlayerHero, heroExperience); }
    void ChangeHero(std::shared_ptr<CardsPlayerHero> hero) override;
    void AddHero(const Hero& rewardHero) override;
    std::vector<ArmyStackCard> GetHeroCardArmy() const override { return GetHeroCardArmy(*m_PlayerHero); }
    // Takes the hero as a parameter, so the army of a hero other than the current one can be
    // listed too.
    std::vector<ArmyStackCard> GetHeroCardArmy(const CardsPlayerHero& hero) const { return CardsOf(*hero.Units()); }
    std::vector<std::shared_ptr<DoreviSpellCard>> GetHeroCardSpellBook() const override {
        return CardsOf(m_PlayerHero->Spells());
    }

    const UnitCardArmy& Army() const override { return m_Army; }
    std::vector<ArmyStackCard> GetCardArmy() const override { return CardsOf(m_Army); }
    void HealUnit(CardUnitStack& cardStack, int healCount) override;
    void HealHeroArmy(const CardsPlayerHero& hero) override;
    void PauseHealing() override;
    Engine::Ref<UnitHealingTimer> GetUnitHealing(const CardUnitStack& cardStack) const override;
    Engine::Ref<UnitHealingTimer> GetLatestHealingUnit(const CardsPlayerHero& hero) const override;
    float GetUnitHealingCost(const CardUnitStack& cardStack) const override;

    const SpellBook& PlayerSpells() const override { return m_PlayerSpells; }
    std::vector<std::shared_ptr<DoreviSpellCard>> GetCardSpellBook() const override { return CardsOf(m_PlayerSpells); }

private:
    // In PlayerDetailsStorage.cpp.
    void OnLoadSuccessful(PlayerDetailsData record) override;
    void OnLoadUnSuccessful() override;
    void OnMigratedLoaded(PlayerDetailsData record) override;
    std::optional<PlayerDetailsData> OnSave() override;
    void LoadArmy(const std::vector<CardStack>& stored);
    void LoadSpells(const std::vector<int>& stored);
    void LoadRoster(const PlayerDetailsData& record);
    void FieldDefaultCards();
    void MigrateHero(CardsPlayerHero& hero);

    // Both overloads return a new vector by value, so a caller may sort or trim the result without
    // changing the army or the spell book.
    std::vector<ArmyStackCard> CardsOf(const UnitCardArmy& army) const;
    std::vector<std::shared_ptr<DoreviSpellCard>> CardsOf(const SpellBook& spells) const;

    /// By the name of its asset; none if it is not owned.
    std::shared_ptr<CardsPlayerHero> FindHero(std::string_view heroName) const;
    void Enlist(std::shared_ptr<CardsPlayerHero> hero);
    void GainExperience(CardsPlayerHero& hero, std::int64_t experience);
    // Static, so it works on the given hero alone and cannot reach m_Army: a unit withdrawn from a
    // hero keeps its stack in the player's army.
    static void Withdraw(CardsPlayerHero& hero, int unitId);
    std::optional<int> FreeSlot() const;
    /// These two take an owned card, and do nothing if the profile has it already.
    void AddFullStack(int cardId);
    void AddSpell(int cardId);
    void FieldIfSuitable(const UnitCard& card);

    void UnitCardChange(const UnitCardChangedEvent& event);
    void SpellCardChange(const SpellCardChangeEvent& event);
    void HeroStatChanged(const PlayerHeroChange& change);
    void GameStarted(const CombatStartedEvent& event);
    void GameFinished(const CombatEndedEvent& event);

    // Given to a profile that begins without a record; it is cut to m_UsernameLetters like a
    // stored name.
    std::string m_DefaultUsername;
    int m_UsernameLetters = 0; ///< The most of a stored name that is kept, as the name field takes; 0 for all.
    // Source of the starting heroes, cards and spells, and of the arena and hero level tables used
    // on migration.
    Engine::Ref<ScriptableConfiguration> m_Configuration;

    int m_Level = 1;
    int m_Experience = 0;
    std::string m_Username;
    std::shared_ptr<CardsPlayerHero> m_PlayerHero; ///< One of the roster, from the start on.
    std::vector<std::shared_ptr<CardsPlayerHero>> m_PlayerDorevi;
    UnitCardArmy m_Army;
    SpellBook m_PlayerSpells;
    // Default-constructed it has no services: Score and SetScore work, but ProcessScoreChange
    // needs a manager built with the three-argument constructor.
    PlayerScoreManager m_ScoreManager;
    std::shared_ptr<PlayerArmyHealingDetails> m_Healing;

    Engine::Ref<IDoreviUnitCardService> m_UnitCards;
    Engine::Ref<IDoreviSpellCardService> m_SpellCards;
    // Gives the arena rank, which is not part of the profile's own record; migration therefore has
    // to set rank and trophies separately.
    Engine::Ref<IBattleProgressService> m_BattleProgress;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
    Engine::Ref<IPowerCalculatorService> m_PowerCalculator;
};

} // namespace Dorevi
