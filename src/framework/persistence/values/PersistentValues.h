/*
 * Defines assets that hold one value and store it through the persistence manager. Initialize
 * registers the asset, OnStart loads it, and the manager answers through the two load callbacks.
 * From then on, setting a value saves it and tells the subscribers. Saving and loading need the
 * manager, so Initialize has to come before either.
 */
#pragma once

#include "framework/persistence/IPersistenceManager.h"

namespace Zelkra {

template <class T>
struct PersistentStateChangedEventArgs {
    T ChangedFrom{};
    T ChangedTo{};
};

/// An asset that holds one stored value.
template <class T>
class PersistentScriptableAsset : public Engine::Asset,
                                  public virtual IPersistentDataObject<T>,
                                  public virtual IInitializable<IGameContext>,
                                  public virtual IStarteable {
public:
    static void Describe(Engine::Class<PersistentScriptableAsset>& type) {
        type.Required("DataKey", &PersistentScriptableAsset::m_DataKey)
            .Field("BaseValue", &PersistentScriptableAsset::m_BaseValue);
    }

    // Gives `T{}`, not the base value, while nothing is loaded or set.
    T Value() const { return m_Value.value_or(T{}); }
    /// Saves and raises `OnStateChanged`, also for the value that it has.
    void SetValue(T value) {
        const T before = Value();
        m_Value = value;
        // The new value must be in place before this, since OnSave hands out the current one.
        // Handlers run after the save request.
        Save();
        OnStateChanged.Raise(this, {before, value});
    }
    /// What it starts with when nothing is stored.
    T BaseValue() const { return m_BaseValue; }

    void Initialize(IGameContext& context) override {
        RegisterToManager(context.ServiceLocator().Require<IPersistenceManager>());
    }
    void OnStart() override { Load(); }
    void DeInitialize() override {
        // An asset that was never loaded or set has nothing to write.
        if (m_Value) {
            Save();
        }
    }

    std::string Key() const override { return m_DataKey; }
    void RegisterToManager(Engine::Ref<IPersistenceManager> manager) override {
        m_PersistenceManager = manager;
        manager->Register(*this);
    }
    void Save() override { m_PersistenceManager->Save(*this); }
    void Load() override {
        // Skips a second load, which could replace a value set since the first.
        if (!m_PersistenceManager->IsLoaded(*this)) {
            m_PersistenceManager->Load(*this);
        }
    }
    // Assigns directly, so a load neither saves again nor raises `OnStateChanged`.
    void OnLoadSuccessful(T loadedData) override { m_Value = loadedData; }
    // Goes through SetValue, so the base value is saved and reported. With a base value of 5 and
    // nothing set before, an integer's handlers see a change from 0 to 5.
    void OnLoadUnSuccessful() override { SetValue(m_BaseValue); }
    std::optional<T> OnSave() override { return m_Value; }

    Engine::Event<Engine::Ref<PersistentScriptableAsset>, PersistentStateChangedEventArgs<T>> OnStateChanged;

private:
    std::string m_DataKey;
    T m_BaseValue{};
    std::optional<T> m_Value; ///< None until it is loaded or set, so that no zero replaces what is stored.
    Engine::Ref<IPersistenceManager> m_PersistenceManager;
};

class PersistentInt : public PersistentScriptableAsset<int> {
public:
    static void Describe(Engine::Class<PersistentInt>& type);
};

class PerzistentFloat : public PersistentScriptableAsset<float> {
public:
    static void Describe(Engine::Class<PerzistentFloat>& type);
};

} // namespace Zelkra
