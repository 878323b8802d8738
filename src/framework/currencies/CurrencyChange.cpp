/*
 * Describes the fields of a currency change and of a reward list to the engine, and registers the
 * two currency events as asset classes.
 */
#include "framework/currencies/CurrencyChange.h"

#include "framework/currencies/GameCurrency.h"

using namespace Engine;

namespace Zelkra {

void CurrencyChange::Describe(Class<CurrencyChange>& type) {
    type.Field("Currency", &CurrencyChange::Currency).Field("Value", &CurrencyChange::Value);
}

void GameCurrencyRewards::Describe(Class<GameCurrencyRewards>& type) {
    type.Field("Rewards", &GameCurrencyRewards::Rewards);
}

ENGINE_CLASS(CurrencyValueChangedEvent, Asset);
ENGINE_CLASS(InsufficientCurrencyEvent, Asset);

} // namespace Zelkra
