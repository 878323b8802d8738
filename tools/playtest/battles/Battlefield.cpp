/*
 * Loads the battle scene and puts an event aggregator and the scene's state machine into the
 * context's own services.
 */
#include "playtest/battles/Battlefield.h"

#include "framework/events/EventAggregator.h"

using namespace Dorevi;
using namespace Engine;
using namespace Zelkra;

namespace Playtest {

Battlefield::Battlefield(Game& game) {
    BecomeInstance();
    const Task<Ref<Scene>> scene = Scenes::Load("Battle").Loaded;
    if (!game.RunUntil([&] { return scene.IsDone(); }, Game::LongestWait)) {
        throw Error("The battle scene did not load.");
    }
    game.Step();
    // The machine can be found only once the scene has loaded, and both services are registered
    // before they are initialized.
    m_Machine = Scenes::FindComponent<GridCombatStateMachine>();
    m_Services.Register(std::make_shared<EventAggregator>());
    m_Services.Register(m_Machine.Share());
    m_Services.Initialize();
}

IEventAggregator& Battlefield::Events() const {
    return *m_Services.Require<IEventAggregator>();
}

} // namespace Playtest
