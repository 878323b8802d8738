#pragma once

#include "framework/persistence/IPersistenceManager.h"
#include "framework/persistence/ObjectDefinitions.h"

namespace Zelkra {

/// What the persistent bases share: storage that is found on first use, and a manager that is handed in.
class PersistenceAccess {
public:
    virtual ~PersistenceAccess() = default;

    bool HasManager() const { return static_cast<bool>(m_PersistenceManager); }

protected:
    /// Where the storage is looked for; by default the live context.
    virtual Engine::Ref<IGameContext> GameContext() const;
    /// The registered storage, or else the local store.
    Engine::Ref<IPersistentService> Service();
    /// Makes drivers over `Service`, for use without a manager.
    IPersistenObjectDefinitionFactory& PersistentFactory();

    Engine::Ref<IPersistenceManager> m_PersistenceManager;
    Engine::Ref<IPersistentService> m_PersistentService;

private:
    std::shared_ptr<IPersistentService> m_Fallback;
    std::shared_ptr<IPersistenObjectDefinitionFactory> m_Factory;
};

/// A component with a stored record, which its subclass loads and saves.
class PersistentMonoBase : public Engine::Component, public PersistenceAccess, public virtual IPersistentObject {
public:
    /// Keeps the manager. A subclass goes on to register itself.
    void RegisterToManager(Engine::Ref<IPersistenceManager> manager) override { m_PersistenceManager = manager; }
};

/// The same for a component that makes its own drivers with `PersistentFactory`.
class PersistentFactoryBase : public PersistentMonoBase {};

/// An asset with a stored record. Without a manager it reads and writes the storage itself.
template <class T>
class PersistenceScriptableAssetBase : public Engine::Asset,
                                       public PersistenceAccess,
                                       public virtual IPersistentDataObject<T> {
public:
    /// A manager that it knows already takes the place of the given one.
    void RegisterToManager(Engine::Ref<IPersistenceManager> manager) override {
        if (!HasManager()) {
            m_PersistenceManager = manager;
        }
        m_PersistenceManager->Register(*this);
    }
    void Load() override {
        if (!HasManager()) {
            PersistentFactory().Create(*this)->Load();
        } else if (!m_PersistenceManager->IsLoaded(*this)) {
            m_PersistenceManager->Load(*this);
        }
    }
    void Save() override {
        HasManager() ? m_PersistenceManager->Save(*this) : PersistentFactory().Create(*this)->Save();
    }
};

/// The part of `PersistentMonoComponent` that does not depend on the record.
class PersistentTextComponent : public Engine::Component, public PersistenceAccess {
public:
    static void Describe(Engine::Class<PersistentTextComponent>& type);

    /// Tries the stored text as it is, and then deciphered. Both operations log an error and give false for it.
    virtual bool Load();
    virtual bool Save();

protected:
    void WhenPaused(bool paused) override;
    void WhenQuitting() override { Save(); }

private:
    virtual void TakeText(const std::string& json) = 0;
    virtual std::optional<std::string> MakeText() = 0;

    bool m_Persistent = false;
    bool m_Encrypt = true;
    std::string m_UniqueDataKey;
};

/// A component that saves its record on pause and quit, with no manager. A subclass names `PersistentTextComponent` in
/// its `ENGINE_CLASS`.
template <class T>
class PersistentMonoComponent : public PersistentTextComponent {
protected:
    virtual void OnLoaded(T loadedData) = 0;
    virtual std::optional<T> OnSave() = 0;

private:
    void TakeText(const std::string& json) final { OnLoaded(Engine::Json::Read<T>(json)); }
    std::optional<std::string> MakeText() final {
        const std::optional<T> record = OnSave();
        return record ? std::optional(Engine::Json::Write(*record)) : std::nullopt;
    }
};

} // namespace Zelkra
