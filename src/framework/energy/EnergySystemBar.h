#pragma once

#include "framework/components/labels/FillBar.h"

namespace Zelkra {

class EnergySystem;

/// A pool of energy, and the time to its next point. It hides while energy does not matter.
class EnergySystemBar : public FillBar {
public:
    static void Describe(Engine::Class<EnergySystemBar>& type);

    virtual void ForceUpdate() { UpdateSystem(true); }
    /// Opens the pool's shop; or, if it has none, the notice that energy is low.
    virtual void PlusClick();

protected:
    virtual void UpdateTimer(const EnergySystem& pool);
    /// In place of the countdown while none runs.
    virtual std::string GetLabel(const EnergySystem& pool) const;
    virtual void UpdateProgresBar(const EnergySystem& pool, bool animate);

    void WhenStarted() override { UpdateSystem(false); }
    void WhenEnabled() override;

private:
    void EveryFrame() override;
    void UpdateSystem(bool animate);

    Engine::Ref<EnergySystem> m_EnergySystem;
    Engine::Ref<Engine::Text> m_RefilTimer;
    bool m_AnimateOnEnable = false;
    float m_SinceUpdate = 0; ///< In seconds.
    std::optional<int> m_ShownValue;
};

} // namespace Zelkra
