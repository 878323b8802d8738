/*
 * Keeps the player's profile: name, experience, heroes, owned units and spells, and the healing of
 * the army. Initialize fetches the services and registers for card and combat events, and OnStart
 * then loads the saved state and refreshes the healing. From there on, card events update the army
 * or the spell book, announce the change and save. Combat events pause the healing, log the result
 * and start the healing again. The army holds a stack for each owned unit card, while a hero
 * fields some of these and records their slots separately.
 */
#include "profile/player/PlayerDetails.h"

#include "battle/brains/IPowerCalculatorService.h"
#include "battle/spells/HeroSpell.h"
#include "battle/turns/CombatEvents.h"
#include "framework/logging/Logging.h"
#include "profile/cards/PlayerCardsChangedEvent.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/cards/services/DoreviSpellCardService.h"
#include "profile/healing/PlayerArmyHealingDetails.h"
#include "profile/heroes/HeroConfigurations.h"
#include "profile/heroes/LevelConfiguartion.h"
#include "profile/progress/IBattleProgressService.h"
#include "profile/progress/ScriptableConfiguration.h"
#include "roster/cards/Fraction.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

static const Logger s_Log = LoggingConfiguration::GetLogger<PlayerDetails>();

void PlayerDetails::Describe(Class<PlayerDetails>& type) {
    type.Required("DefaultUsername", &PlayerDetails::m_DefaultUsername)
        .Field("UsernameLetters", &PlayerDetails::m_UsernameLetters)
        .Required("Configuration", &PlayerDetails::m_Configuration);
}
ENGINE_CLASS(PlayerDetails, PersistentKeyComponent);

// Only connects the profile to its surroundings; the saved data is loaded in OnStart. The services
// have to be fetched before the healing details and the score manager, which are built from them.
void PlayerDetails::Initialize(IDoreviGameContext& context) {
    s_Log.Debug("Player Details Initialization");
    InitializePersistence(context);
    const auto& services = context.ServiceLocator();
    m_UnitCards = services.Require<IDoreviUnitCardService>();
    m_SpellCards = services.Require<IDoreviSpellCardService>();
    m_BattleProgress = services.Require<IBattleProgressService>();
    m_EventAggregator = services.Require<IEventAggregator>();
    m_PowerCalculator = services.Require<IPowerCalculatorService>();
    m_Healing = std::make_shared<PlayerArmyHealingDetails>(services.Require<IUnitsHealthManager>(),
                                                           m_Configuration->UnitConfig, this);

    m_EventAggregator->Register<UnitCardChangedEvent>(this, &PlayerDetails::UnitCardChange);
    m_EventAggregator->Register<SpellCardChangeEvent>(this, &PlayerDetails::SpellCardChange);
    m_EventAggregator->Register<CombatStartedEvent>(this, &PlayerDetails::GameStarted);
    // High priority lets the result be logged and the healing refreshed before handlers of lower
    // priority react to the end of the battle.
    m_EventAggregator->Register<CombatEndedEvent>(this, &PlayerDetails::GameFinished, HandlerPriority::High);

    m_ScoreManager = {m_BattleProgress, m_Configuration->ArenaConfig(), m_EventAggregator};
    // Comes last, so that listeners find the services and the score manager in place.
    m_EventAggregator->Trigger<PlayerDataInitialised>();
}

void PlayerDetails::OnStart() {
    Load();
    // Has to follow Load, so that healing is worked out for the loaded stacks.
    m_Healing->RefreshArmyHeal(m_Army);
}

// The account

void PlayerDetails::AddAccountExperience(int experience) {
    // Added in 64 bits and then limited, so a huge reward stops at the largest int instead of
    // overflowing into negative experience.
    m_Experience = SaturateToInt(std::int64_t{m_Experience} + experience);
}

void PlayerDetails::ChangeUsername(std::string newUsername) {
    // The old name is kept for the event, which is raised only after the new one is stored and
    // saved.
    const std::string previous = std::exchange(m_Username, std::move(newUsername));
    Save();
    OnUsernameChanged.Raise(previous);
}

// Heroes

int PlayerDetails::HeroUnitSlots() const {
    // Uses the highest arena reached rather than the present one, so falling back in rank costs no
    // slots.
    return m_Configuration->HeroConfig()->GetUnitSlotCount(m_BattleProgress->Progress().ArenaProgres.MaxArenaReached);
}

int PlayerDetails::HeroSpellSlots() const {
    return m_Configuration->HeroConfig()->GetSpelltSlotCount(m_BattleProgress->Progress().ArenaProgres.MaxArenaReached);
}

// Heroes are matched by the asset name of their definition. The result is null if the player does
// not own that hero.
std::shared_ptr<CardsPlayerHero> PlayerDetails::FindHero(std::string_view heroName) const {
    const auto* found = FindIf(m_PlayerDorevi, [&](const auto& hero) { return hero->Hero()->AssetName() == heroName; });
    return found ? *found : nullptr;
}

// Heroes have to join the roster through here, since without the subscription a change of Magic
// would not refill their mana. Subscribing comes first because the pointer is moved away on the
// next line.
void PlayerDetails::Enlist(std::shared_ptr<CardsPlayerHero> hero) {
    hero->OnHeroStatsChange.Subscribe(this, &PlayerDetails::HeroStatChanged);
    m_PlayerDorevi.push_back(std::move(hero));
}

void PlayerDetails::ChangeHero(std::shared_ptr<CardsPlayerHero> hero) {
    // Checked before anything changes, so a refused hero leaves the current one in command.
    if (!Contains(m_PlayerDorevi, hero)) {
        throw ArgumentError("Only a hero of the roster can lead the army.");
    }
    m_PlayerHero = std::move(hero);
    m_EventAggregator->Trigger(PlayerHeroChangedEvent{.CurrentHero = m_PlayerHero});
    // Mana belongs to each hero, so its timers have to be refreshed when another one takes over.
    m_EventAggregator->Trigger(TimedFillingRefreshedEvent{.Types = {TimerFillingType::Mana}});
}

void PlayerDetails::AddHero(const Hero& rewardHero) {
    if (const auto owned = FindHero(rewardHero.AssetName())) {
        // Level thresholds are totals, so only the missing part is granted. An owned hero with 180
        // experience and a threshold of 250 gains 70 and just reaches the next level. At the
        // highest level, GainExperience ignores the gift.
        const float nextLevel = m_Configuration->HeroLevelConfig->GetNextLevelExperience(owned->Level());
        GainExperience(*owned, TruncateToInt64(nextLevel) - owned->Experience());
    } else {
        const auto hero = CardsPlayerHero::Create(rewardHero);
        // Joins the roster before the event, so that handlers can already find the hero there. The
        // hero that leads the army stays the same.
        Enlist(hero);
        m_EventAggregator->Trigger(PlayerCardsChangedEvent{.CardChange = {*hero, true}});
    }
    Save();
}

void PlayerDetails::GainExperience(CardsPlayerHero& hero, std::int64_t experience) {
    if (hero.IsMaxLevel()) {
        return;
    }
    hero.SetExperience(hero.Experience() + experience);
    const int fromLevel = hero.Level();
    const LevelConfiguartion& levels = *m_Configuration->HeroLevelConfig;
    // One gain can bring several levels. With thresholds of 100 and 250, a hero at level 1 with 90
    // experience who gains 200 reaches 290 and rises to level 3. The maximum is tested first, so
    // no threshold is asked for beyond the last level. Experience above the threshold is kept.
    while (!hero.IsMaxLevel() && levels.GetNextLevelExperience(hero.Level()) <= static_cast<float>(hero.Experience())) {
        hero.SetLevel(hero.Level() + 1);
        hero.SetStatsToDistribute(hero.StatsToDistribute() + HeroStat::PointsPerLevel);
        hero.SetCurrentMana(hero.MaxMana());
    }
    if (hero.Level() > fromLevel) {
        // Raised once for the whole climb, with the first and the last level, and not once for
        // each level.
        m_EventAggregator->Trigger(PlayerHeroLevelUpEvent{.LevelUp = {&hero, fromLevel, hero.Level()}});
    }
    Save();
}

void PlayerDetails::HeroStatChanged(const PlayerHeroChange& change) {
    // Only a change of Magic fills the mana up to the hero's maximum; changes of other stats leave
    // it alone.
    if (change.StatChanged == HeroStat::Magic) {
        change.Hero->SetCurrentMana(change.Hero->MaxMana());
    }
}

// Slots

void PlayerDetails::AddUnitToHero(int unitId, int slotIndex) {
    // A unit that is already fielded skips this block and only changes its slot. An unowned card
    // throws before a position is written, so no slot is held by a unit that is not there. The
    // slot itself is not checked, so the caller has to pick a suitable one.
    if (!m_PlayerHero->Units()->Find(unitId)) {
        const auto stack = m_Army.Find(unitId);
        if (!stack) {
            throw ArgumentError(Format("Unit card {0} cannot be fielded: it is not owned.", unitId));
        }
        m_PlayerHero->Units()->AddStack(stack);
    }
    m_PlayerHero->StackPositions[unitId] = slotIndex;
}

// Both entries have to go together: a position left behind would make FreeSlot treat the slot as
// taken.
void PlayerDetails::Withdraw(CardsPlayerHero& hero, int unitId) {
    hero.Units()->Remove(unitId);
    hero.StackPositions.Remove(unitId);
}

// Finds the lowest free slot: with 4 slots and units in 0 and 2, it is 1. The result is empty when
// all are taken.
std::optional<int> PlayerDetails::FreeSlot() const {
    for (int slot = 0; slot < HeroUnitSlots(); ++slot) {
        if (!FindIf(m_PlayerHero->StackPositions, [&](const auto& position) { return position.second == slot; })) {
            return slot;
        }
    }
    return std::nullopt;
}

// Fields a new card by itself only if the tutorial is over, a slot is free and the card shares the
// current hero's fraction. Either a rank above 0 or enough wins ends the tutorial. In all other
// cases the card just stays in the army.
void PlayerDetails::FieldIfSuitable(const UnitCard& card) {
    const bool pastTutorial = m_BattleProgress->ArenaRank() > 0 ||
                              m_BattleProgress->Progress().BattlesWon >= ProgresConstants::TutorialArenaWinsNeeded;
    const std::optional<int> slot = FreeSlot();
    if (pastTutorial && slot && card.Fraction == m_PlayerHero->Hero()->Fraction) {
        AddUnitToHero(card.Id(), *slot);
    }
}

// Cards

std::vector<ArmyStackCard> PlayerDetails::CardsOf(const UnitCardArmy& army) const {
    std::vector<ArmyStackCard> cards;
    for (const auto& stack : army) {
        const int cardId = stack->UnitTemplate()->Id();
        // Pairs each stack with its card by id and keeps the order of the army.
        cards.push_back({cardId, m_UnitCards->GetDoreviCard(cardId), stack});
    }
    return cards;
}

std::vector<std::shared_ptr<DoreviSpellCard>> PlayerDetails::CardsOf(const SpellBook& spells) const {
    std::vector<std::shared_ptr<DoreviSpellCard>> cards;
    for (const SpellBook::Entry& entry : spells) {
        cards.push_back(m_SpellCards->GetDoreviCard(entry->Spell->Card()));
    }
    return cards;
}

// A new stack starts at the full count of its card, with no wounded. If the card already has a
// stack, nothing happens, so its losses are not undone.
void PlayerDetails::AddFullStack(int cardId) {
    if (!m_Army.Find(cardId)) {
        const CardStack full{cardId, m_UnitCards->GetCardCurrentState(cardId)->Count};
        m_Army.AddStack(PlayerDetailsHelper::ConvertDataToStack(full, *m_UnitCards));
    }
}

void PlayerDetails::AddSpell(int cardId) {
    // Keeps a spell from entering the book twice if its card is reported as new again.
    if (!Contains(PlayerDetailsHelper::SpellIds(m_PlayerSpells), cardId)) {
        m_PlayerSpells.Add(m_SpellCards->GetHeroSpell(cardId));
    }
}

void PlayerDetails::UnitCardChange(const UnitCardChangedEvent& event) {
    const auto card = m_UnitCards->GetDoreviCard(event.CardId);
    if (const auto stack = m_Army.Find(event.CardId)) {
        stack->SetUnitTemplate(m_UnitCards->GetPlayerUnitTemplate(event.CardId));
        // The maximum has to rise before healing, because HealUnit limits the count to it. A stack
        // of 4 out of 10 that gains 5 cards becomes 9 out of 15, so new creatures arrive healthy
        // and the wounded stay wounded. For a full stack of 10, the other order would leave 10 out
        // of 15.
        stack->SetMaxCount(card->CurrentState().Count);
        HealUnit(*stack, event.CountChange);
        m_Healing->RefreshHealCounts(*stack);
    } else if (event.IsNew) {
        AddFullStack(event.CardId);
        FieldIfSuitable(*card->Card());
    }
    // Sent after the card may have been fielded, so that the flag for the current hero also holds
    // for a card that has just taken a slot.
    m_EventAggregator->Trigger(
        PlayerCardsChangedEvent{.CardChange = {*card, event.IsNew},
                                .OnCurrentHeroSelected = m_PlayerHero->Units()->Find(event.CardId) != nullptr});
    Save();
}

void PlayerDetails::SpellCardChange(const SpellCardChangeEvent& event) {
    // For a spell already known, the book stays as it is; the change is only announced and saved.
    if (event.IsNew) {
        AddSpell(event.CardId);
    }
    const auto card = m_SpellCards->GetDoreviCard(event.CardId);
    m_EventAggregator->Trigger(PlayerCardsChangedEvent{.CardChange = {*card, event.IsNew}});
    Save();
}

// Battles and healing

void PlayerDetails::GameStarted(const CombatStartedEvent& event) {
    // Practice battles leave the healing running, and GameFinished skips them in the same way.
    if (!event.Practice) {
        PauseHealing();
    }
}

void PlayerDetails::GameFinished(const CombatEndedEvent& event) {
    if (event.Practice) {
        return;
    }
    // Logged first, so that the rank tested below already takes this battle into account.
    m_BattleProgress->LogResult(event.PlayerOneResult.Win);
    m_Healing->RefreshArmyHeal(*m_PlayerHero->Units());
    // At rank 0 the current hero's whole army is restored after each battle that counts, so a
    // beginner does not wait for healing.
    if (m_BattleProgress->ArenaRank() == 0) {
        HealHeroArmy(*m_PlayerHero);
    }
    m_EventAggregator->Trigger(
        TimedFillingRefreshedEvent{.Types = {TimerFillingType::Healing, TimerFillingType::Mana}});
}

void PlayerDetails::HealUnit(CardUnitStack& cardStack, int healCount) {
    // The sum is made in 64 bits and limited to 0 up to the maximum, so neither a large heal nor a
    // negative count leaves the valid range. Healing 10 on a stack of 3 out of 10 gives 10.
    cardStack.SetCount(Clamp(SaturateToInt(std::int64_t{cardStack.Count()} + healCount), 0, cardStack.MaxCount()));
}

void PlayerDetails::HealHeroArmy(const CardsPlayerHero& hero) {
    for (const auto& stack : *hero.Units()) {
        // Healing by the maximum fills the stack whatever its count was, since the surplus is cut
        // off. The heal counts are refreshed afterwards to match the new count.
        HealUnit(*stack, stack->MaxCount());
        m_Healing->RefreshHealCounts(*stack);
    }
}

void PlayerDetails::PauseHealing() {
    m_Healing->PauseArmyHeal(*m_PlayerHero->Units());
}

Ref<UnitHealingTimer> PlayerDetails::GetUnitHealing(const CardUnitStack& cardStack) const {
    return m_Healing->GetUnitHealing(cardStack);
}

Ref<UnitHealingTimer> PlayerDetails::GetLatestHealingUnit(const CardsPlayerHero& hero) const {
    // Looks only at the units that this hero fields, not at the whole army.
    return m_Healing->GetLatestHealingUnit(*hero.Units());
}

float PlayerDetails::GetUnitHealingCost(const CardUnitStack& cardStack) const {
    return m_Healing->GetUnitHealingCost(cardStack);
}

} // namespace Dorevi
