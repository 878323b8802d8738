#pragma once

#include "ui/cards/views/Elements.h"

namespace Zelkra {
class IdBasedColor;
}

namespace Dorevi {

class CardUnitStack;
class UnitHealingTimer;

class IUnitHealingDisplay {
public:
    virtual ~IUnitHealingDisplay() = default;

    /// Shows the progress of that timer's stack. None means that the stack is not healing.
    virtual void SetHealingTimer(Engine::Ref<UnitHealingTimer> timer) = 0;
};

/// How many of a stack are alive. While it heals, the bar shows the way to the next creature instead.
class UnitCardHealthPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<UnitCardHealthPanel>& type);

    void SetUnit(int unitsAlive, int cardCount);
    void SetUnit(const CardUnitStack& stack);
    /// From 0 to 1.
    void UpdateHealthTimer(float timeToheal);

    /// Keeps up with that timer, in place of any other, until its stack is full. None lets go.
    void Follow(Engine::Ref<UnitHealingTimer> timer);
    const Engine::Ref<UnitHealingTimer>& Timer() const { return m_Timer; }

    Engine::Event<> OnHealingShown; ///< After each report of the timer, and at its end.

private:
    Engine::Ref<Engine::Image> m_CountFill;
    Engine::Ref<Engine::Text> m_CountText;
    Engine::Ref<Zelkra::IdBasedColor> m_TextColor; ///< Optional: id 0 is for a wounded stack.
    Engine::Ref<UnitHealingTimer> m_Timer;
};

} // namespace Dorevi
