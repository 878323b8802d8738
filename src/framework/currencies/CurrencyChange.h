#pragma once

#include "framework/events/GameEvent.h"
#include "framework/events/IEventAggregator.h"

namespace Zelkra {

class GameCurrency;

struct CurrencyChange {
    static void Describe(Engine::Class<CurrencyChange>& type);

    Engine::Ref<GameCurrency> Currency;
    int Value = 0; ///< Negative for a payment.
};

struct GameCurrencyRewards {
    static void Describe(Engine::Class<GameCurrencyRewards>& type);

    std::vector<CurrencyChange> Rewards;
};

struct InsuficcientCurencyArgs {
    CurrencyChange Transaction; ///< The whole amount that was needed.
    std::string Source;         ///< What it was needed for, as "ChestUnlock".
};

/// Carries the difference by which a currency has changed.
class CurrencyValueChangedEvent final : public GameEvent<CurrencyChange> {};
class InsufficientCurrencyEvent final : public GameEvent<InsuficcientCurencyArgs> {};

} // namespace Zelkra

namespace Dorevi {

/// Asks the profile to apply a change.
struct ChangeGameCurrencyEvent : Zelkra::IEvent {
    Zelkra::CurrencyChange Change;
};

} // namespace Dorevi
