#pragma once

#include "engine/Engine.h"
#include "framework/core/Services.h"

namespace Engine {
class Text;
}

namespace Dorevi {

class ICombatStateMachine;
class IPowerCalculatorService;

/// Each side's power scores, while the context's debug switch is on.
class CombatDebugPanel final : public Engine::Component, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<CombatDebugPanel>& type);

    void Initialize(IDoreviGameContext& context) override;

private:
    void GridOnGameStarted();

    std::vector<Engine::Ref<Engine::Text>> m_PlayerLabel; ///< By player number.
    Engine::Ref<ICombatStateMachine> m_GridCombatStateMachine;
    Engine::Ref<IPowerCalculatorService> m_PowerCalculator;
};

} // namespace Dorevi
