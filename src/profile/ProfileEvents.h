#pragma once

#include "framework/events/IEventAggregator.h"

namespace Dorevi {

class CardsPlayerHero;
class IPlayerHero;

/// The profile has been initialised. Triggered without a value.
struct PlayerDataInitialised : Zelkra::IValueEvent {};

/// The argument of the profile's own event for a change of trophies; it does not travel on the bus.
struct IntChangeArgs {
    int From = 0;
    int To = 0;
};

/// All the trophies ever earned, before and after a gain.
struct CumulativeScoreChange : Zelkra::IValueEvent {
    int From = 0;
    int To = 0;
};

/// One step up or down. A change of several ranks makes several steps.
struct PlayerMovedArenaRankEvent : Zelkra::IValueEvent {
    int Current = 0; ///< Before the step.
    int MovedTo = 0;
    bool IsNewArena = false; ///< Above the highest rank so far.
    int MaxReached = 0;      ///< After a step up; 0 for a step down.
};

/// Either the count or the level of a card has changed.
struct UnitCardChangedEvent : Zelkra::IEvent {
    int CardId = 0;
    int CountChange = 0;
    bool IsNew = false; ///< The count was 0.
    int LevelChange = 0;
};

/// The same for a spell.
struct SpellCardChangeEvent : Zelkra::IEvent {
    int CardId = 0;
    int CountChange = 0;
    bool IsNew = false;
    int LevelChange = 0;
};

struct PlayerHeroChangedEvent : Zelkra::IEvent {
    Engine::Ref<CardsPlayerHero> CurrentHero;
};

struct HeroLevelUpArgs {
    Engine::Ref<IPlayerHero> Hero;
    int FromLevel = 0;
    int ToLevel = 0;
};

/// Once for a gain of experience, however many levels it was worth.
struct PlayerHeroLevelUpEvent : Zelkra::IEvent {
    HeroLevelUpArgs LevelUp;
};

enum class TimerFillingType { Mana, Healing };

struct TimedFillingRefreshedEvent : Zelkra::IEvent {
    std::vector<TimerFillingType> Types;
};

} // namespace Dorevi
