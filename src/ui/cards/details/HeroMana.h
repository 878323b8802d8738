#pragma once

#include "framework/components/labels/FillBar.h"
#include "ui/cards/views/Elements.h"

namespace Dorevi {

class HeroManaTimer;
class IPlayerHero;
struct ManaTimerUpdateParams;

/// The most mana that a hero can have.
class HeroMana final : public Engine::Component {
public:
    static void Describe(Engine::Class<HeroMana>& type);

    void SetMana(const IPlayerHero& hero);

private:
    Engine::Ref<Engine::Text> m_ManaCount;
};

/// A hero's mana as a bar, with the countdown and the price of its refill.
class HeroManaDetail final : public Zelkra::FillBar {
public:
    static void Describe(Engine::Class<HeroManaDetail>& type);

    /// Without a timer, it keeps the one that it has only if that is this hero's.
    void SetHero(std::shared_ptr<IPlayerHero> hero, Engine::Ref<HeroManaTimer> manaTimer);
    void UpdateCount(bool animate);
    void UpdateCountAndCost(int cost);

    void FIllClick() { OnManaFillClick.Raise(m_Timer); }
    void ToggleFillButton();

    Engine::Event<Engine::Ref<HeroManaTimer>> OnManaFillClick;

private:
    void WhenDisabled() override { Release(); }

    bool IsFull() const;
    void ShowProgress(Engine::Ref<HeroManaTimer> sender, const ManaTimerUpdateParams& report);
    void ShowFull(Engine::Ref<HeroManaTimer> sender, Engine::Ref<IPlayerHero> hero);
    void Release();

    Engine::Ref<Engine::Text> m_RefilTimer;
    Engine::Ref<Engine::Text> m_RefillCostText;
    Engine::Ref<Engine::Button> m_FillManaButton;
    bool m_AutoShowButton = false;
    Engine::Ref<HeroManaTimer> m_Timer;
    std::shared_ptr<IPlayerHero> m_Hero;
};

} // namespace Dorevi
