/*
 * Holds a goal system's updates back until its arena gate is open, and runs several such systems
 * as one service. The service passes each call on to its sets in order, and raises their goal
 * events as its own together with the set they came from.
 */
#include "economy/quests/DoreviQuestSystem.h"

using namespace Engine;

namespace Dorevi {

void DoreviGoalSettings::Describe(Class<DoreviGoalSettings>& type) {
    type.Include<TimedGoalsSettings>().Required("PersistenceKey", &DoreviGoalSettings::PersistenceKey);
}
ENGINE_CLASS(DoreviGoalSettings, Asset);

void DoreviQuestSystem::Initialize(IDoreviGameContext& context) {
    TimedGoalSystem::Initialize(context);
    m_Gate.Watch(context, this, [this] {
        m_Gate.TryOpen();
        CreateGoals();
    });
}

void DoreviQuestSystem::OnStart() {
    // For a player already past the first arena this opens the gate at once, without waiting for a
    // battle. It needs the progress service that `Initialize` gives the gate.
    m_Gate.TryOpen();
    TimedGoalSystem::OnStart();
}

void DoreviQuestSystem::DoUpdate() {
    if (m_Gate.IsOpen()) {
        TimedGoalSystem::DoUpdate();
    }
}

void DoreviQuestSystemService::Initialize(IDoreviGameContext& context) {
    for (const Set& set : m_Sets) {
        set->Initialize(context);
    }
}

void DoreviQuestSystemService::DeInitialize() {
    for (const Set& set : m_Sets) {
        set->DeInitialize();
    }
}

void DoreviQuestSystemService::OnStart() {
    for (const Ref<IDoreviQuestSystem> set : m_Sets) {
        // Subscribing comes before the set's `OnStart`, so that goals finished or claimed during
        // the start are passed on too.
        set->OnGoalFinished.Subscribe(this, [this, set](DoreviGoalValue& goal) { OnGoalFinished.Raise(set, goal); });
        set->OnGoalClaimed.Subscribe(this, [this, set](DoreviGoalValue& goal) { OnGoalClaimed.Raise(set, goal); });
        set->OnStart();
    }
}

void DoreviQuestSystemService::OnUpdate() {
    for (const Set& set : m_Sets) {
        set->OnUpdate();
    }
}

} // namespace Dorevi
