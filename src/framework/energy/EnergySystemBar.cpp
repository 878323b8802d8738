/*
 * Shows an energy pool as a fill and a line of text. It polls the pool when started, when enabled
 * and at short intervals after that, rather than listening for its changes. The text is set at
 * each poll, the fill only when the value differs from the one last shown.
 */
#include "framework/energy/EnergySystemBar.h"

#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "framework/core/time/DateTimeHelper.h"
#include "framework/energy/MonoEnegrySystem.h"
#include "framework/screens/IScreenManager.h"

using namespace Engine;

namespace Zelkra {

void EnergySystemBar::Describe(Class<EnergySystemBar>& type) {
    type.Required("EnergySystem", &EnergySystemBar::m_EnergySystem)
        .Required("RefilTimer", &EnergySystemBar::m_RefilTimer)
        .Field("AnimateOnEnable", &EnergySystemBar::m_AnimateOnEnable)
        .Method("PlusClick", &EnergySystemBar::PlusClick);
}
ENGINE_CLASS(EnergySystemBar, FillBar);

void EnergySystemBar::WhenEnabled() {
    UpdateSystem(m_AnimateOnEnable);
    // Decided on enabling and not at each poll, so a change of either flag takes effect here the
    // next time the bar is enabled.
    SetObjectActive(MonoEnegrySystem::IsActive() && !m_EnergySystem->DynamicStats().Unlimited);
}

void EnergySystemBar::EveryFrame() {
    constexpr float UpdateInterval = 0.2f;
    m_SinceUpdate += Time::Delta();
    // The count restarts from 0, so with frames of 0.08 seconds the bar is refreshed at every
    // third.
    if (m_SinceUpdate > UpdateInterval) {
        m_SinceUpdate = 0;
        UpdateSystem(true);
    }
}

void EnergySystemBar::UpdateSystem(bool animate) {
    UpdateTimer(*m_EnergySystem);
    // An empty `m_ShownValue` differs from any number, so the first poll sets the fill even for a
    // value of 0.
    if (m_ShownValue != m_EnergySystem->Value()) {
        UpdateProgresBar(*m_EnergySystem, animate);
    }
}

void EnergySystemBar::UpdateTimer(const EnergySystem& pool) {
    const float seconds = pool.DynamicStats().TimeForRefreshRemainig;
    m_RefilTimer->SetText(seconds > 0 ? DateTimeHelper::FormatTimeIntervalCountdown(seconds) : GetLabel(pool));
}

std::string EnergySystemBar::GetLabel(const EnergySystem& pool) const {
    return Engine::Localization::Get(pool.DynamicStats().Unlimited ? "Energy/Unlimited" : "Energy/Full");
}

void EnergySystemBar::UpdateProgresBar(const EnergySystem& pool, bool animate) {
    // Stores the new value and yields the old: going from 3 to 5 passes a difference of 2, and the
    // first time passes 0.
    const int before = std::exchange(m_ShownValue, pool.Value()).value_or(pool.Value());
    SetFill(pool.Value(), pool.MaxValue, animate, pool.Value() - before);
}

void EnergySystemBar::PlusClick() {
    if (m_EnergySystem->ShopReference) {
        Dorevi::GetService<IScreenManager>()->ShowScreen(m_EnergySystem->ShopReference);
    } else {
        MonoEnegrySystem::ShowEnergyChargePopup(m_EnergySystem);
    }
}

} // namespace Zelkra
