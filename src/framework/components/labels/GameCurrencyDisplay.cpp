/*
 * Keeps a label in step with one currency. Enabling shows the stored amount and starts listening,
 * and each matching change is animated after a short delay. A click on the plus button is only
 * passed on, with this display and its currency, to whoever listens to the static event.
 */
#include "framework/components/labels/GameCurrencyDisplay.h"

#include "engine/canvas/Image.h"
#include "engine/text/Localization.h"
#include "framework/currencies/GameCurrency.h"

using namespace Engine;

namespace Zelkra {

namespace {
constexpr float ChangeDelaySeconds = 0.2f;
}

void GameCurrencyDisplay::Describe(Class<GameCurrencyDisplay>& type) {
    type.Required("Stat", &GameCurrencyDisplay::m_Stat)
        .Required("StatCount", &GameCurrencyDisplay::m_StatCount)
        .Required("StatIcon", &GameCurrencyDisplay::m_StatIcon)
        .Required("CurrencyCnageEvent", &GameCurrencyDisplay::m_CurrencyCnageEvent)
        .Method("PlusClick", &GameCurrencyDisplay::PlusClick);
}
ENGINE_CLASS(GameCurrencyDisplay, Component);

void GameCurrencyDisplay::WhenStarted() {
    m_StatIcon->SetSprite(m_Stat->Icon());
}

void GameCurrencyDisplay::WhenEnabled() {
    // Changes made while this was disabled were not heard, so the amount is read afresh.
    m_StatCount->SetCount(m_Stat->Value());
    m_CurrencyCnageEvent->Listen(this, &GameCurrencyDisplay::ChangeCurrency);
}

void GameCurrencyDisplay::WhenDisabled() {
    m_CurrencyCnageEvent->Unlisten(this, &GameCurrencyDisplay::ChangeCurrency);
}

void GameCurrencyDisplay::ChangeCurrency(const CurrencyChange& change) {
    // The event also reports other currencies, which this display must ignore.
    if (change.Currency == m_Stat) {
        ChangeStat(change.Value);
    }
}

void GameCurrencyDisplay::ChangeStat(int value) {
    // The amount is read when the delay ends, not when the change arrives. If 5 and then 3 are
    // added to 100 within the delay, both animations can end on 108.
    After(ChangeDelaySeconds, [this, value] { m_StatCount->AnimateAddCount(Localization::Number(m_Stat->Value()), value); });
}

void GameCurrencyDisplay::PlusClick() {
    OnCurrencyPlusClicked.Raise(this, m_Stat);
}

} // namespace Zelkra
