/*
 * Registers a new `MapService`, built from the settings that the content has to supply, when a
 * scene root calls the installer's `RegisterServices`.
 */
#include "map/MapService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

class MapInstaller final : public Component, public virtual IServiceInstaller {
public:
    static void Describe(Class<MapInstaller>& type) { type.Required("Settings", &MapInstaller::m_Settings); }

    void RegisterServices(IDependencyManager<IService>& manager) override {
        manager.Register(std::make_shared<MapService>(m_Settings));
    }

private:
    Ref<MapCollectionSettings> m_Settings;
};
ENGINE_CLASS(MapInstaller, Component);

} // namespace Dorevi
