/*
 * Shows the amount of one currency and animates its changes. While enabled it listens on the event
 * bus, ignores other currencies and passes the change to ChangeStat; the plus button raises a
 * static event and may open a screen.
 */
#include "ui/cards/CurrencyDisplay.h"

#include "engine/canvas/Image.h"
#include "framework/components/labels/AdditionLabels.h"
#include "framework/currencies/GameCurrency.h"
#include "framework/events/IEventAggregator.h"
#include "framework/screens/IScreenManager.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void CurrencyDisplay::Describe(Class<CurrencyDisplay>& type) {
    type.Required("Stat", &CurrencyDisplay::m_Stat)
        .Required("StatCount", &CurrencyDisplay::m_StatCount)
        .Required("StatIcon", &CurrencyDisplay::m_StatIcon)
        .Field("ShopReference", &CurrencyDisplay::m_ShopReference)
        .Method("PlusClick", &CurrencyDisplay::PlusClick);
}
ENGINE_CLASS(CurrencyDisplay, Component);

void CurrencyDisplay::ChangeCurrency(const ChangeGameCurrencyEvent& evt) {
    if (evt.Change.Currency == m_Stat) {
        ChangeStat(evt.Change.Value);
    }
}

void CurrencyDisplay::ChangeStat(int value) {
    // The stored amount is read when the delay ends, and the change is subtracted to find the
    // starting number. With 150 stored after a gain of 50, it counts from 100.
    After(0.2f, [this, value] { m_StatCount->AnimateAddCount(m_Stat->Value() - value, value); });
}

void CurrencyDisplay::PlusClick() {
    OnCurrencyPlusClicked.Raise(m_Stat);
    if (m_ShopReference) {
        GetService<IScreenManager>()->ShowScreen(m_ShopReference);
    }
}

void CurrencyDisplay::WhenCreated() {
    m_EventAggregator = GetService<IEventAggregator>();
}

void CurrencyDisplay::WhenStarted() {
    m_StatIcon->SetSprite(m_Stat->Icon());
}

void CurrencyDisplay::WhenEnabled() {
    // Changes missed while disabled were never animated, so the full amount is set before
    // listening resumes.
    m_StatCount->SetCount(m_Stat->Value());
    m_EventAggregator->Register<ChangeGameCurrencyEvent>(this, &CurrencyDisplay::ChangeCurrency);
}

void CurrencyDisplay::WhenDisabled() {
    if (m_EventAggregator) {
        m_EventAggregator->Unregister<ChangeGameCurrencyEvent>(this, &CurrencyDisplay::ChangeCurrency);
    }
}

} // namespace Dorevi
