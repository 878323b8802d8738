/*
 * Writes two power scores for each side into text labels when a battle starts, but only under the
 * debug switch. Initialize must run first: it fetches the services the handler uses and, in debug,
 * signs the handler up for the start event. The scores are taken at that event, so they do not
 * follow later changes in the battle.
 */
#include "ui/battle/panels/CombatDebugPanel.h"

#include "battle/brains/IPowerCalculatorService.h"
#include "battle/turns/ICombatStateMachine.h"
#include "battle/turns/IDoreviPlayer.h"
#include "engine/canvas/Text.h"
#include "framework/events/IEventAggregator.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void CombatDebugPanel::Describe(Class<CombatDebugPanel>& type) {
    type.Field("PlayerLabel", &CombatDebugPanel::m_PlayerLabel);
}
ENGINE_CLASS(CombatDebugPanel, Component);

void CombatDebugPanel::Initialize(IDoreviGameContext& context) {
    const auto& services = context.ServiceLocator();
    m_GridCombatStateMachine = services.Require<ICombatStateMachine>();
    m_PowerCalculator = services.Require<IPowerCalculatorService>();
    if (context.Debug()) {
        services.Require<IEventAggregator>()->Register<CombatStartedEvent>(this, &CombatDebugPanel::GridOnGameStarted);
    }
    // Runs in both modes, so that labels left on in the scene are switched off outside debug.
    for (const Ref<Text>& label : m_PlayerLabel) {
        label->SetObjectActive(context.Debug());
    }
}

void CombatDebugPanel::GridOnGameStarted() {
    for (int side = 0; side < CountOf(m_PlayerLabel); ++side) {
        // A side without a player is skipped, and its label keeps the text it had.
        if (const Ref<IDoreviPlayer> player = m_GridCombatStateMachine->GetPlayer(side)) {
            const IPlayerHero& hero = *player->PlayerHero();
            m_PlayerLabel[side]->SetText(Format("Army: {0}\nSpellpower: {1}",
                                                m_PowerCalculator->ComputeHeroArmyScore(hero),
                                                m_PowerCalculator->ComputeHeroSpellBookScore(hero)));
        }
    }
}

} // namespace Dorevi
