#pragma once

#include "framework/cards/PlayerCardsDatabase.h"
#include "framework/events/IEventAggregator.h"
#include "profile/cards/UnOwnedDoreviCard.h"
#include "profile/cards/services/CardRepositories.h"

namespace Dorevi {

class IBattleProgressService;
class ICardUnlockingService;

using IUnitCardsPlayerDatabase = Zelkra::IPlayerCardsDatabaseService<DoreviUnitCard, UnOwnedDoreviCard>;
using ISpellCardsPlayerDatabase = Zelkra::IPlayerCardsDatabaseService<DoreviSpellCard, UnOwnedDoreviCard>;

/// What older versions stored. Their levels do not count.
struct MigrationCardData {
    static void Describe(Engine::Class<MigrationCardData>& type);

    std::vector<Zelkra::CardStatsData> CardStats;
};

/// What the unit and the spell store share. They load before the services that read them.
class DoreviCardStore : public Zelkra::PlayerCardsDatabseScriptableService,
                        public virtual Zelkra::IMigrationPersistentDataObject<Zelkra::PlayerCards, MigrationCardData>,
                        public virtual Zelkra::IPrioritizedStarteable,
                        public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<DoreviCardStore>& type);

    void Initialize(IDoreviGameContext& context) override;
    int Priority() const override { return 1; }
    void RegisterToManager(Engine::Ref<Zelkra::IPersistenceManager> manager) override;
    /// Gives each card the level that its count would have bought.
    void OnMigratedLoaded(MigrationCardData data) override;

protected:
    void SetUnlockRank(UnOwnedDoreviCard& card, int rank) const;

    Engine::Ref<Zelkra::CardsUgradeDetails> m_UpgradeCalculations;
    Engine::Ref<ICardUnlockingService> m_CardUnlocking;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;

private:
    /// None for a card that the game no longer has.
    virtual Engine::Ref<Zelkra::IGameCard> FindDefinition(int cardId) const = 0;

    Engine::Ref<IBattleProgressService> m_PlayerProgress;
};

/// The player's unit cards. It triggers `UnitCardChangedEvent`.
class UnitCardsPlayerDatabaseService final : public DoreviCardStore, public virtual IUnitCardsPlayerDatabase {
public:
    static void Describe(Engine::Class<UnitCardsPlayerDatabaseService>& type);

    std::string Key() const override { return "Player_Unit_Cards"; }
    std::string MigrationKey() const override { return "Cards"; }
    const Zelkra::IGameCardCalculations& UpgradeCalculations() const override { return *m_UpgradeCalculations; }

private:
    void OnCardCountChange(int cardId, int from, int to) override;
    void OnCardLevelChange(int cardId, int levelChange) override;
    void AddUnownedCardDetails(UnOwnedDoreviCard& card) const override;
    Engine::Ref<Zelkra::IGameCard> FindDefinition(int cardId) const override;

    Engine::Ref<UnitCardsRepositoryService> m_UnitsRepository;
};

/// The player's spell cards. It triggers `SpellCardChangeEvent`.
class SpellCardsPlayerDatabaseService final : public DoreviCardStore, public virtual ISpellCardsPlayerDatabase {
public:
    static void Describe(Engine::Class<SpellCardsPlayerDatabaseService>& type);

    void WhenLoaded() override { m_OvverideUpgradeCalculations.emplace(m_UpgradeCalculations); }

    std::string Key() const override { return "Player_Spell_Cards"; }
    std::string MigrationKey() const override { return "Spell_Cards"; }
    const Zelkra::IGameCardCalculations& UpgradeCalculations() const override {
        return m_OvverideUpgradeCalculations.value();
    }

private:
    void OnCardCountChange(int cardId, int from, int to) override;
    void OnCardLevelChange(int cardId, int levelChange) override;
    void AddUnownedCardDetails(UnOwnedDoreviCard& card) const override;
    Engine::Ref<Zelkra::IGameCard> FindDefinition(int cardId) const override;

    Engine::Ref<SpellCardsRepositoryScriptableService> m_SpellRepository;
    std::optional<SpellCardOwerrideCalcluation> m_OvverideUpgradeCalculations;
};

namespace MigrationHelper {

/// One level for each row of the card's rarity that the count covers; 1 if the table lacks that rarity.
int GetCardLevelFromCount(const Zelkra::IGameCard& card, int count, const Zelkra::CardsUgradeDetails& upgradeDetails);

} // namespace MigrationHelper

} // namespace Dorevi
