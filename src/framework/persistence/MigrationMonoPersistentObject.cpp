/*
 * Gives a component its storage keys from content and registers it with the manager. Save and Load
 * use the manager kept here, so registration must come before them.
 */
#include "framework/persistence/MigrationMonoPersistentObject.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void PersistentKeyComponent::Describe(Class<PersistentKeyComponent>& type) {
    // Content must supply the current key, but may omit the older one.
    type.Required("PersistentDataKey", &PersistentKeyComponent::m_PersistentDataKey)
        .Field("OldMigrationPersistentDataKey", &PersistentKeyComponent::m_OldMigrationPersistentDataKey);
}
ENGINE_CLASS(PersistentKeyComponent, Component);

void PersistentKeyComponent::InitializePersistence(IGameContext& context) {
    RegisterToManager(context.ServiceLocator().Require<IPersistenceManager>());
}

void PersistentKeyComponent::RegisterToManager(Ref<IPersistenceManager> manager) {
    m_PersistenceManager = manager;
    RegisterMigrating(*manager, *this);
}

} // namespace Dorevi
