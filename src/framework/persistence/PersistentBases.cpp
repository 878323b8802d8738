/*
 * Finds the storage for persistent components and assets on first use, and implements the
 * component that reads and writes its own text record without a manager. Its loads accept plain
 * and enciphered text alike, whatever the current `Encrypt` setting, so that setting can change
 * between runs.
 */
#include "framework/persistence/PersistentBases.h"

#include "framework/persistence/encoding/Crypto.h"
#include "framework/persistence/local/LocalPrefsPersistenceService.h"
#include "framework/persistence/local/LocalStorage.h"

using namespace Engine;

namespace Zelkra {

Ref<IGameContext> PersistenceAccess::GameContext() const {
    return Dorevi::IDoreviGameContext::Instance();
}

Ref<IPersistentService> PersistenceAccess::Service() {
    if (!m_PersistentService && GameContext()) {
        m_PersistentService = GameContext()->ServiceLocator().Get<IPersistentService>();
    }
    // Once chosen, the local store stays in use even if a context appears later, because the test
    // above then finds a service. `m_Fallback` owns the store.
    if (!m_PersistentService) {
        m_PersistentService = m_Fallback = std::make_shared<LocalPrefsPersistenceService>();
    }
    return m_PersistentService;
}

IPersistenObjectDefinitionFactory& PersistenceAccess::PersistentFactory() {
    if (!m_Factory) {
        m_Factory = std::make_shared<DefaultPersistenceObjectDefinitionFactory>(Service());
    }
    return *m_Factory;
}

ENGINE_CLASS(PersistentMonoBase, Component);
ENGINE_CLASS(PersistentFactoryBase, PersistentMonoBase);

void PersistentTextComponent::Describe(Class<PersistentTextComponent>& type) {
    type.Field("Persistent", &PersistentTextComponent::m_Persistent)
        .Field("Encrypt", &PersistentTextComponent::m_Encrypt)
        .Field("UniqueDataKey", &PersistentTextComponent::m_UniqueDataKey);
}
ENGINE_CLASS(PersistentTextComponent, Component);

bool PersistentTextComponent::Load() {
    if (!m_Persistent || !Service()->HasKey(m_UniqueDataKey)) {
        return false;
    }
    const std::string text = Service()->GetData(m_UniqueDataKey);
    return TryReading(m_UniqueDataKey, [&] {
        try {
            TakeText(text);
        } catch (const std::exception&) {
            // The data key doubles as the password, so text enciphered under one key cannot be
            // read under another.
            TakeText(Crypto::Decrypt(text, m_UniqueDataKey));
        }
    });
}

bool PersistentTextComponent::Save() {
    std::optional<std::string> text;
    const auto write = [&] {
        if ((text = MakeText())) {
            Service()->SaveData(m_UniqueDataKey, m_Encrypt ? Crypto::Encrypt(*text, m_UniqueDataKey) : *text);
        }
    };
    // `write` can run without error and still store nothing; `text` is then empty and the result
    // is false.
    return m_Persistent && TryWriting(m_UniqueDataKey, write) && text;
}

void PersistentTextComponent::WhenPaused(bool paused) {
    if (paused) {
        Save();
    }
}

} // namespace Zelkra
