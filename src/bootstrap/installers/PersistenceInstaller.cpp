/*
 * Connects the save store and the persistence manager, loads the currencies and triggers the
 * saves. `RegisterServices` must run before `Initialize`, since it sets the store and the manager
 * that the other methods use. A full save first lets the manager save its objects and then has the
 * store write its data. `GameInitialised` guards each way into a save, so nothing is saved from
 * here before the game runs.
 */
#include "bootstrap/installers/PersistenceInstaller.h"

#include "framework/currencies/GameCurrency.h"
#include "framework/logging/Logging.h"
#include "framework/persistence/PersistenceManager.h"
#include "framework/screens/IScreenManager.h"
#include "platform/storage/LocalStore.h"
#include "services/cloud/FirebaseBoothstrap.h"
#include "services/cloud/FirebaseService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

static const Logger s_Log = LoggingConfiguration::GetLogger<PersistenceInstaller>();

void PersistentCurrency::Describe(Class<PersistentCurrency>& type) {
    type.Field("OlMigrationKey", &PersistentCurrency::OlMigrationKey)
        .Required("Currency", &PersistentCurrency::Currency);
}

void PersistenceInstaller::Describe(Class<PersistenceInstaller>& type) {
    type.Field("Currencies", &PersistenceInstaller::m_Currencies)
        .Field("SaveInterval", &PersistenceInstaller::m_SaveInterval);
}
ENGINE_CLASS(PersistenceInstaller, Component);

void PersistenceInstaller::RegisterServices(IDependencyManager<IService>& manager) {
    m_SaveStore = FirebaseBoothstrap::Instance()->FirebasePersistentService();
    const auto factory = std::make_shared<MigrationObjectDefinitionFactory>(m_SaveStore);
    const auto persistence = std::make_shared<PersitenceManagerWithMigration>(
        std::shared_ptr<IMigrationPersistenObjectDefinitionFactory>(factory));
    manager.Register({m_SaveStore.Share(), factory, persistence});
    m_PersistenceManager = persistence;
}

void PersistenceInstaller::Initialize(IDoreviGameContext& context) {
    m_Context = context;
    InitCurrencies(context);
    PostponeTimedSave();
    Platform::LocalStore::Get().OnCommitting.Subscribe(this, &PersistenceInstaller::CompleteCommit);
    // Without a screen manager only the saves on a change of screen fall away; pause, quit and
    // commits still save.
    if (const auto screens = context.ServiceLocator().Get<IScreenManager>()) {
        screens->OnScreenChange.Subscribe(this, &PersistenceInstaller::ScreenChange);
    }
}

void PersistenceInstaller::InitCurrencies(IDoreviGameContext& context) {
    for (const PersistentCurrency& entry : m_Currencies) {
        entry.Currency->Initialize(context);
        entry.Currency->Load();
        // Comes after `Load`, so an older amount replaces the loaded one: with 0 loaded and 120
        // under the old key, the currency ends at 120.
        if (m_SaveStore->HasKey(entry.OlMigrationKey)) {
            MigrateCurrency(entry);
        }
    }
}

void PersistenceInstaller::MigrateCurrency(const PersistentCurrency& entry) {
    try {
        // If the text is no number, `value()` throws. The catch below logs it, so the remaining
        // currencies still load, and the key stays for another try.
        const int amount = ParseInt(m_SaveStore->GetData(entry.OlMigrationKey)).value();
        if (amount < 0) {
            Console::Warning(Format("The older amount of {0}, {1}, is below 0; it is taken as 0.",
                                    entry.Currency->AssetName(), amount));
        }
        entry.Currency->SetValue(std::max(amount, 0));
        // Deleted only once the value is set, so that a failure before this point does not lose
        // the amount.
        m_SaveStore->Delete(entry.OlMigrationKey);
    } catch (const std::exception&) {
        s_Log.Error("Migration load of {0} failed with key {1}", entry.Currency->AssetName(), entry.OlMigrationKey);
    }
}

// With the default interval of 5 seconds, a call at 12 seconds gives 17: a change of screen at 16
// does not save, one at 18 does.
void PersistenceInstaller::PostponeTimedSave() {
    m_NextUpdate = Time::SinceStart() + static_cast<float>(m_SaveInterval.TotalSeconds());
}

void PersistenceInstaller::ScreenChange() {
    if (GameInitialised() && Time::SinceStart() > m_NextUpdate) {
        SaveManagerAsync();
    }
}

Task<> PersistenceInstaller::SaveManagerAsync() {
    s_Log.Debug("Saving persistence objects async");
    // Done before the first wait, so that another change of screen during this save does not start
    // a second one within the interval.
    PostponeTimedSave();
    // Moves the work out of the frame in which the screen changed.
    co_await NextFrame();
    co_await m_PersistenceManager->SaveAllAsync();
    co_await m_SaveStore->WriteAllDataAsync(false);
}

void PersistenceInstaller::WhenPaused(bool paused) {
    if (paused) {
        SaveManager();
    }
}

// Has no waits, unlike `SaveManagerAsync`, because after a pause or quit there may be no next
// frame. It saves even if the interval has not passed.
void PersistenceInstaller::SaveManager() {
    if (!GameInitialised()) {
        return;
    }
    s_Log.Debug("Saving persistence objects");
    PostponeTimedSave();
    m_PersistenceManager->SaveAll();
    m_SaveStore->WriteAllData();
}

// Runs while the local store is committing, so it only brings the objects up to date and, unlike
// `SaveManager`, asks for no write.
void PersistenceInstaller::CompleteCommit() {
    if (GameInitialised()) {
        m_PersistenceManager->SaveAll();
    }
}

} // namespace Dorevi
