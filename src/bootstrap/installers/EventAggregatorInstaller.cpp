/*
 * Registers a new `EventAggregator` as a service when a scene root calls the installer, which has
 * no state of its own.
 */
#include "framework/events/EventAggregator.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

class EventAggregatorInstaller final : public Component, public virtual IServiceInstaller {
public:
    void RegisterServices(IDependencyManager<IService>& manager) override {
        manager.Register(std::make_shared<EventAggregator>());
    }
};
ENGINE_CLASS(EventAggregatorInstaller, Component);

} // namespace Dorevi
