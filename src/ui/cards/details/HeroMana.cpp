/*
 * Shows a hero's mana, either as a plain maximum or as a bar with a countdown, a refill price and
 * a refill button. The bar listens to a refill timer: its reports move the countdown and the fill,
 * and its full signal ends the subscription. SetHero must come before the updates, since they read
 * the stored hero. Disabling the component drops the timer, so SetHero has to supply one again
 * afterwards.
 */
#include "ui/cards/details/HeroMana.h"

#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "framework/core/extensions/MonoExtensions.h"
#include "framework/core/time/DateTimeHelper.h"
#include "profile/healing/HeroManaTimer.h"
#include "roster/heroes/IPlayerHero.h"

using namespace Engine;
using namespace Zelkra;
using Zelkra::MonoExtensions::SetActive;

namespace Dorevi {

void HeroMana::Describe(Class<HeroMana>& type) {
    type.Required("ManaCount", &HeroMana::m_ManaCount);
}
ENGINE_CLASS(HeroMana, Component);

void HeroMana::SetMana(const IPlayerHero& hero) {
    ShowText(m_ManaCount, hero.MaxMana());
}

void HeroManaDetail::Describe(Class<HeroManaDetail>& type) {
    type.Required("RefilTimer", &HeroManaDetail::m_RefilTimer)
        .Required("RefillCostText", &HeroManaDetail::m_RefillCostText)
        .Required("FillManaButton", &HeroManaDetail::m_FillManaButton)
        .Field("AutoShowButton", &HeroManaDetail::m_AutoShowButton)
        .Method("FIllClick", &HeroManaDetail::FIllClick)
        .Method("ToggleFillButton", &HeroManaDetail::ToggleFillButton);
}
ENGINE_CLASS(HeroManaDetail, FillBar);

void HeroManaDetail::SetHero(std::shared_ptr<IPlayerHero> hero, Ref<HeroManaTimer> manaTimer) {
    // Stored first, because the test below compares the old timer's hero with the new one.
    m_Hero = std::move(hero);
    if (m_Timer && (manaTimer ? manaTimer != m_Timer : m_Timer->PlayerToFillMana() != m_Hero)) {
        Release();
    }
    // Being given the same timer again skips this, so its events are not handled twice.
    if (manaTimer && !m_Timer) {
        m_Timer = manaTimer;
        m_Timer->OnTimerUpdate.Subscribe(this, &HeroManaDetail::ShowProgress);
        m_Timer->OnManaFull.Subscribe(this, &HeroManaDetail::ShowFull);
    }
}

void HeroManaDetail::UpdateCount(bool animate) {
    // The last argument is the change against the bar's own value, read before SetFill runs: a
    // value of 20 and 35 mana give 15.
    SetFill(m_Hero->CurrentMana(), m_Hero->MaxMana(), animate, m_Hero->CurrentMana() - Value());
    if (m_AutoShowButton) {
        SetActive(m_FillManaButton, !IsFull());
    }
    SetActive(m_RefilTimer, !IsFull());
}

void HeroManaDetail::UpdateCountAndCost(int cost) {
    UpdateCount(true);
    ShowText(m_RefillCostText, cost);
}

void HeroManaDetail::ToggleFillButton() {
    // A full hero leaves the button hidden, whatever its state was.
    SetActive(m_FillManaButton, !IsFull() && !m_FillManaButton->GetSceneObject()->IsActiveSelf());
    if (!IsFull()) {
        UpdateCount(true);
    }
}

bool HeroManaDetail::IsFull() const {
    return m_Hero->CurrentMana() >= m_Hero->MaxMana();
}

void HeroManaDetail::ShowProgress(Ref<HeroManaTimer> sender, const ManaTimerUpdateParams& report) {
    // Reports without new mana only move the countdown.
    if (report.ManaAmount > 0) {
        UpdateCountAndCost(sender->FillCost());
    }
    SetActive(m_RefilTimer, true);
    m_RefilTimer->SetText(DateTimeHelper::FormatTimeIntervalCountdown(report.RemainingToNextHeal));
}

void HeroManaDetail::ShowFull(Ref<HeroManaTimer> sender, Ref<IPlayerHero>) {
    SetActive(m_RefilTimer, false);
    SetActive(m_FillManaButton, false);
    if (sender == m_Timer) {
        // Release clears m_Timer, so the sender has to be compared before this.
        Release();
        UpdateCountAndCost(0);
    }
}

void HeroManaDetail::Release() {
    // Emptying the member first makes a repeated call do nothing.
    if (const Ref<HeroManaTimer> timer = std::exchange(m_Timer, nullptr)) {
        timer->OnTimerUpdate.UnsubscribeAll(this);
        timer->OnManaFull.UnsubscribeAll(this);
        SetActive(m_RefilTimer, false);
    }
}

} // namespace Dorevi
