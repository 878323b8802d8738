/*
 * Builds one quest system from each of three goal settings and registers them together as a single
 * service. The settings have to come from the content, and the installer keeps no reference to the
 * systems.
 */
#include "economy/quests/DoreviQuestSystem.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

/// Registers the service that holds the three sets of quests.
class QuestSystemsInstaller final : public Component, public virtual IServiceInstaller {
public:
    static void Describe(Class<QuestSystemsInstaller>& type) {
        type.Required("DailyGoals", &QuestSystemsInstaller::m_DailyGoals)
            .Required("WeeklyGoals", &QuestSystemsInstaller::m_WeeklyGoals)
            .Required("MonthlyGoals", &QuestSystemsInstaller::m_MonthlyGoals);
    }

    void RegisterServices(IDependencyManager<IService>& manager) override {
        // All three arguments have the same type, so the compiler cannot notice a swap; keep the
        // order daily, weekly, monthly.
        manager.Register(std::make_shared<DoreviQuestSystemService>(
            std::make_shared<DoreviQuestSystem>(m_DailyGoals), std::make_shared<DoreviQuestSystem>(m_WeeklyGoals),
            std::make_shared<DoreviQuestSystem>(m_MonthlyGoals)));
    }

private:
    Ref<DoreviGoalSettings> m_DailyGoals;
    Ref<DoreviGoalSettings> m_WeeklyGoals;
    Ref<DoreviGoalSettings> m_MonthlyGoals;
};
ENGINE_CLASS(QuestSystemsInstaller, Component);

} // namespace Dorevi
