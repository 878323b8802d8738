// What a tutorial can ask before it starts. Only content names these classes.

#include "battle/grid/Arenas.h"
#include "engine/canvas/controls/Button.h"
#include "framework/assets/ScriptableCondition.h"
#include "map/MapDataManager.h"
#include "map/MapSettings.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/IBattleProgressService.h"
#include "roster/cards/UnitCard.h"
#include "roster/cards/UnitType.h"
#include "roster/heroes/SpellBook.h"
#include "ui/cards/CardInfoPopup.h"
#include "ui/cards/details/HeroArmyUnitInfoPanel.h"
#include "ui/cards/details/HeroDetails.h"
#include "ui/cards/views/UpgradePanels.h"
#include "ui/rewards/DoreviChestSlotPanel.h"
#include "ui/screens/hub/BattleScreen.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

// Shared by the check on the whole collection and the check on the hero's army, so both agree on
// what counts as ranged. The search ends at the first match, and an empty army gives false.
bool HasRanged(const UnitCardArmy& army) {
    return std::ranges::any_of(army, [](const auto& stack) { return stack->UnitTemplate()->UnitType()->Ranged; });
}

// Null when the current screen is not a `View`, so callers must test the result before they use
// it.
template <class View>
Ref<View> CurrentScreen() {
    return GetService<IScreenManager>()->CurrentScreen().As<View>();
}

} // namespace

// Progress

/// Holds for exactly that many battles fought, won or not.
class BattlesWonCondition final : public ScriptableCondition {
public:
    // The quoted name is the key that content uses for the field, so it has to stay as it is even
    // if the member is renamed.
    static void Describe(Class<BattlesWonCondition>& type) {
        type.Field("NumberOfBattlesWon", &BattlesWonCondition::m_NumberOfBattlesWon);
    }
    bool IsConditionMet() override {
        // Equality, not a minimum: with 3 set, this holds after the third battle and stops holding
        // once a fourth is fought.
        return GetService<IBattleProgressService>()->Progress().BattlesFought == m_NumberOfBattlesWon;
    }

private:
    // Left at 0, the condition holds until the first battle has been fought.
    int m_NumberOfBattlesWon = 0;
};
ENGINE_CLASS(BattlesWonCondition, ScriptableCondition);

/// At least that many trophies.
class HaveScoreCondition final : public ScriptableCondition {
public:
    static void Describe(Class<HaveScoreCondition>& type) { type.Field("Score", &HaveScoreCondition::m_Score); }
    // The bound itself counts: with 100 set, a score of 100 passes and 99 does not.
    bool IsConditionMet() override { return GetService<IPlayerDetails>()->Score() >= m_Score; }

private:
    int m_Score = 0;
};
ENGINE_CLASS(HaveScoreCondition, ScriptableCondition);

class IsInArenaCondition final : public ScriptableCondition {
public:
    // Registered as required, since the check below dereferences the arena without testing it.
    static void Describe(Class<IsInArenaCondition>& type) { type.Required("Arena", &IsInArenaCondition::m_Arena); }
    // Matches this one arena. A player whose rank has moved on to another no longer meets it.
    bool IsConditionMet() override { return GetService<IBattleProgressService>()->ArenaRank() == m_Arena->Id(); }

private:
    Ref<ArenaObject> m_Arena;
};
ENGINE_CLASS(IsInArenaCondition, ScriptableCondition);

class MapNotVisited final : public ScriptableCondition {
public:
    static void Describe(Class<MapNotVisited>& type) { type.Required("Map", &MapNotVisited::m_Map); }
    // A map counts as not visited as long as loading it by its id yields nothing.
    bool IsConditionMet() override { return !GetService<IMapDataManager>()->LoadMap(m_Map->Id()); }

private:
    Ref<MapSettings> m_Map;
};
ENGINE_CLASS(MapNotVisited, ScriptableCondition);

// The collection

class HaveARangedUnit final : public ScriptableCondition {
public:
    // Looks through everything the player owns, whether or not it stands in the hero's army.
    bool IsConditionMet() override { return HasRanged(GetService<IPlayerArmy>()->Army()); }
};
ENGINE_CLASS(HaveARangedUnit, ScriptableCondition);

class HaveUpgradableCardCondition final : public ScriptableCondition {
public:
    bool IsConditionMet() override {
        return std::ranges::any_of(GetService<IPlayerArmy>()->GetCardArmy(),
                                   [](const ArmyStackCard& each) { return each.Card->IsUpgradable(); });
    }
};
ENGINE_CLASS(HaveUpgradableCardCondition, ScriptableCondition);

class HaveUpgradedUnitCondition final : public ScriptableCondition {
public:
    bool IsConditionMet() override {
        // Level 1 does not count; a single card at level 2 is enough.
        return std::ranges::any_of(GetService<IPlayerArmy>()->GetCardArmy(),
                                   [](const ArmyStackCard& each) { return each.Card->CurrentState().Level > 1; });
    }
};
ENGINE_CLASS(HaveUpgradedUnitCondition, ScriptableCondition);

// Not final, because `HaveASpellOnHero` inherits its check unchanged.
class HaveSpellCondition : public ScriptableCondition {
public:
    bool IsConditionMet() override { return !GetService<IPlayerSpellBook>()->PlayerSpells().Spells().empty(); }
};
ENGINE_CLASS(HaveSpellCondition, ScriptableCondition);

/// The same, as every hero casts every spell that the player owns.
class HaveASpellOnHero final : public HaveSpellCondition {};
ENGINE_CLASS(HaveASpellOnHero, HaveSpellCondition);

// The heroes

class HaveAUnitInArmyCondition final : public ScriptableCondition {
public:
    bool IsConditionMet() override { return !GetService<IPlayerDorevi>()->PlayerHero()->Units()->empty(); }
};
ENGINE_CLASS(HaveAUnitInArmyCondition, ScriptableCondition);

class HaveRangedUnitInArmyCondition final : public ScriptableCondition {
public:
    // The narrower form of `HaveARangedUnit`: a ranged unit that is owned but not placed with the
    // current hero does not count.
    bool IsConditionMet() override { return HasRanged(*GetService<IPlayerDorevi>()->PlayerHero()->Units()); }
};
ENGINE_CLASS(HaveRangedUnitInArmyCondition, ScriptableCondition);

/// The army lacks more than two creatures.
class HaveInjuredUnit final : public ScriptableCondition {
public:
    bool IsConditionMet() override {
        // Losses are added up over all cards, not judged per stack: 2 in one and 1 in another make
        // 3 and pass, while 2 in a single stack do not.
        int missing = 0;
        for (const ArmyStackCard& card : GetService<IPlayerDorevi>()->GetHeroCardArmy()) {
            missing += card.Stack->Losses();
        }
        return missing > 2;
    }
};
ENGINE_CLASS(HaveInjuredUnit, ScriptableCondition);

/// A hero has points to spend, and none has reached level 3, by when the player knows how.
class HaveHeroForLevelUp final : public ScriptableCondition {
public:
    bool IsConditionMet() override {
        const auto& heroes = GetService<IPlayerDorevi>()->PlayerDorevi();
        // The two tests may concern different heroes: one at level 2 with points to spend fails as
        // soon as another is at level 3. With no heroes the first test is false, so the whole is
        // too.
        return std::ranges::any_of(heroes, [](const auto& hero) { return hero->StatsToDistribute() > 0; }) &&
               std::ranges::all_of(heroes, [](const auto& hero) { return hero->Level() < 3; });
    }
};
ENGINE_CLASS(HaveHeroForLevelUp, ScriptableCondition);

// The view on top

/// The hub, with a chest in its first slot.
class HaveChestCondition final : public ScriptableCondition {
public:
    bool IsConditionMet() override {
        const Ref<BattleScreen> hub = CurrentScreen<BattleScreen>();
        // The hub must be tested first, as it is null on other screens. A chest in a later slot
        // does not count while the first is empty.
        return hub && hub->ChestSlots()->GetSlot(0)->Filled();
    }
};
ENGINE_CLASS(HaveChestCondition, ScriptableCondition);

/// The card popup, showing a hero.
class ShowsHeroCondition final : public ScriptableCondition {
public:
    bool IsConditionMet() override {
        const Ref<CardInfoPopup> popup = CurrentScreen<CardInfoPopup>();
        // The popup being open is not enough, since its detail panel has a part for units as well;
        // the hero part must be the active one.
        return popup && popup->CardDetailPanel()->HeroDetails()->IsActiveAndEnabled();
    }
};
ENGINE_CLASS(ShowsHeroCondition, ScriptableCondition);

/// The card popup, offering to upgrade a unit.
class ShowsUnitUpgradeCondition final : public ScriptableCondition {
public:
    bool IsConditionMet() override {
        const Ref<CardInfoPopup> popup = CurrentScreen<CardInfoPopup>();
        // Null without the popup, which the return below turns into false.
        const auto button =
            popup ? popup->CardDetailPanel()->UnitDetails()->UpgradeDetails()->UpgradeButton() : nullptr;
        // A button that is shown but cannot be pressed does not count, so the tutorial does not
        // start on an upgrade the player cannot make.
        return button && button->IsActiveAndEnabled() && button->IsInteractable();
    }
};
ENGINE_CLASS(ShowsUnitUpgradeCondition, ScriptableCondition);

} // namespace Dorevi
