/*
 * Runs a fight as one step of an interaction. The rewards beside the component join the setup, the
 * player prepares, and the fight starts with the current map's rank. If preparation yields no
 * players, the step ends with an empty result. Initialize has to come first, as it fetches both
 * services.
 */
#include "map/interaction/BattleBehaviours.h"

#include "map/IMapService.h"
#include "profile/cards/UnitDefinition.h"
#include "roster/heroes/Hero.h"

using namespace Engine;

namespace Dorevi {

void StartBattleBehaviour::Describe(Class<StartBattleBehaviour>& type) {
    type.Required("BattleSetup", &StartBattleBehaviour::m_BattleSetup)
        .Field("HeroSetup", &StartBattleBehaviour::m_HeroSetup)
        .Field("OverrideGraphic", &StartBattleBehaviour::m_OverrideGraphic);
}
ENGINE_CLASS(StartBattleBehaviour, Component);

void StartBattleBehaviour::Initialize(IDoreviGameContext& context) {
    m_BattleService = context.ServiceLocator().Require<IBattleService>();
    m_MapService = context.ServiceLocator().Require<IMapService>();
}

void StartBattleBehaviour::Setup(IInteractable& interactable) {
    // A hero's avatar wins over the first unit's sprite. With neither, at(0) throws.
    if (m_OverrideGraphic) {
        interactable.SetGraphic(m_HeroSetup.Hero ? m_HeroSetup.Hero->Avatar
                                                 : m_BattleSetup.UnitSetup.at(0).Unit->Skin.UnitSprite);
    }
}

Task<InteractionOutcome> StartBattleBehaviour::OnInteraction(Ref<IInteractable>) {
    m_BattleSetup.AddRewards(GetComponents<IRewardSetup>());
    const std::optional<PlayerSetups> players = co_await m_BattleService->PrepareFight(m_BattleSetup, m_HeroSetup);
    // The setup is a member that the next run uses again, so without this a second attempt would
    // list the same rewards twice.
    m_BattleSetup.ClearRewards();
    if (!players) {
        co_return InteractionResult::Empty();
    }
    // Needs a current map, as the optional is dereferenced directly.
    const int rank = m_MapService->CurrentMap()->MapRank;
    co_return std::make_shared<BattleInteractionResult>(
        co_await m_BattleService->StartFight(rank, *players, BattleSource::Map));
}

void StartBattleBehaviour::LoadFrom(const BattleInteractableSettings& settings) {
    // Replaces the whole setup, so members not named here go back to their defaults. m_HeroSetup
    // is untouched, and its hero still decides the graphic.
    m_BattleSetup = {.UnitSetup = {{settings.Unit, settings.Level, settings.SlotsCount}}, .Power = settings.Power};
}

void StartBattleBehaviour::CheckContent(std::vector<std::string>& problems) const {
    if (m_BattleSetup.UnitSetup.empty()) {
        problems.push_back("a fight needs at least one UnitSetup");
    }
}

ENGINE_CLASS(ChestRewardForBattleWon, Component);
ENGINE_CLASS(CardRewardAfterBattleWon, Component);
ENGINE_CLASS(CurrencyRewardsForBattleFinishedBehaviour, Component);

} // namespace Dorevi
