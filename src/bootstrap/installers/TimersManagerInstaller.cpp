/*
 * Builds one TimeService and a DoreviTimeComponentsManager on top of it, and registers both. The
 * manager gets its storage from the persistence installer that the component refers to, together
 * with the two keys bound in Describe.
 */
#include "bootstrap/installers/PersistenceInstaller.h"
#include "framework/timers/DoreviTimeComponentsManager.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

/// Registers the time service and the timers manager. It stands after the persistence installer, and before every
/// service that starts a timer.
class TimersManagerInstaller final : public Component, public virtual IServiceInstaller {
public:
    static void Describe(Class<TimersManagerInstaller>& type) {
        type.Required("Persistence", &TimersManagerInstaller::m_Persistence)
            .Required("PersistenceKey", &TimersManagerInstaller::m_PersistenceKey)
            .Field("MigrationPersistenceKey", &TimersManagerInstaller::m_MigrationPersistenceKey);
    }

    void RegisterServices(IDependencyManager<IService>& manager) override {
        // The registered service and the one given to the manager are the same object, so whoever
        // asks either works from one clock.
        const auto time = std::make_shared<TimeService>();
        manager.Register(time);
        manager.Register(std::make_shared<DoreviTimeComponentsManager>(time, m_Persistence->PersistenceManager(),
                                                                       m_PersistenceKey, m_MigrationPersistenceKey));
    }

private:
    Ref<PersistenceInstaller> m_Persistence;
    std::string m_PersistenceKey;
    std::string m_MigrationPersistenceKey;
};
ENGINE_CLASS(TimersManagerInstaller, Component);

} // namespace Dorevi
