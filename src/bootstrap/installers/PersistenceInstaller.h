#pragma once

#include "framework/core/time/SerializableTime.h"
#include "framework/persistence/IPersistenceManager.h"

namespace Zelkra {
class GameCurrency;
}

namespace Dorevi {

class FirebaseService;

struct PersistentCurrency {
    static void Describe(Engine::Class<PersistentCurrency>& type);

    std::string OlMigrationKey; ///< Where an older version kept the amount; may be empty.
    Engine::Ref<Zelkra::GameCurrency> Currency;
};

/// Registers the save store and the persistence manager, loads the currencies, and decides when everything is saved:
/// on a change of screen, at most once in `SaveInterval`, on pause and quit, and whenever any one record is.
class PersistenceInstaller final : public Engine::Component,
                                   public virtual IServiceInstaller,
                                   public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<PersistenceInstaller>& type);

    void RegisterServices(Zelkra::IDependencyManager<Zelkra::IService>& manager) override;
    void Initialize(IDoreviGameContext& context) override;

    /// Empty before `RegisterServices`.
    const Engine::Ref<Zelkra::IPersistenceManager>& PersistenceManager() const { return m_PersistenceManager; }

private:
    void WhenPaused(bool paused) override;
    void WhenQuitting() override { SaveManager(); }

    bool GameInitialised() const { return m_Context && m_Context->GameRunning(); }
    void InitCurrencies(IDoreviGameContext& context);
    void MigrateCurrency(const PersistentCurrency& entry);
    void PostponeTimedSave();
    void ScreenChange();
    Engine::Task<> SaveManagerAsync();
    void SaveManager();
    /// So that the file always shows one moment of the game, and no record is ahead of another.
    void CompleteCommit();

    std::vector<PersistentCurrency> m_Currencies;
    Zelkra::SerializableTimeSpan m_SaveInterval = Engine::TimeSpan::FromSeconds(5);

    Engine::Ref<Zelkra::IPersistenceManager> m_PersistenceManager;
    Engine::Ref<FirebaseService> m_SaveStore;
    Engine::Ref<IDoreviGameContext> m_Context;
    float m_NextUpdate = 1; ///< The game time, in seconds, after which a change of screen saves.
};

} // namespace Dorevi
