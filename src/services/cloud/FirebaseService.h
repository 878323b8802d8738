#pragma once

#include "framework/persistence/IPersistentService.h"
#include "services/cloud/FirebaseInitialisation.h"
#include "services/cloud/IFirebaseDBService.h"

namespace Dorevi {

/// The save store: keeps every value in the local store, and mirrors the online ones to the player's cloud record.
///
/// It is ready once start-up has compared the two, and never again after an import or a reset, which a restart
/// follows. Writes are dropped while it is not. It uploads only over a record that it knows not to be newer.
class FirebaseService final : public Engine::Object,
                              public virtual Zelkra::IFirebaseService,
                              public virtual Zelkra::IPersistentService,
                              public virtual IFirebaseDBService,
                              public virtual IInitializableContext {
public:
    static constexpr Engine::TimeSpan CloudTimeout{10 * Engine::TimeSpan::TicksPerSecond};

    void OnFirebaseInitialised() override { StartUp(); }
    /// Ends start-up, if it has not ended, without the cloud record.
    void ContinueOffline();
    /// For a game that could not start: nothing that it wrote in this frame, or writes later, is saved or uploaded.
    void Abandon();
    void Initialize(IDoreviGameContext& context) override;

    bool Initialized() const { return m_State == State::Ready; }
    /// The path of the cloud record, which the player sees as a user id.
    std::string DataId() const;

    using IPersistentService::GetData;
    using IPersistentService::SaveData;
    std::string GetData(const std::string& key) const override;
    void SaveData(const std::string& key, const std::string& value,
                  Zelkra::PersistentDataDestination destination = Zelkra::PersistentDataDestination::Online) override;
    void Delete(const std::string& key) override;
    bool HasKey(const std::string& key) const override;

    /// Steps the counter and flushes.
    void WriteAllData();
    /// The same, and then uploads: at most once a minute, unless forced. A forced upload saves every object first.
    Engine::Task<> WriteAllDataAsync(bool force);

    Engine::Ref<ISignInService> GetSignInService() const override { return m_SignInService; }
    Engine::Task<bool> LinkWithSignInService(Engine::Ref<ISignInService> service, std::string userId) override;
    Engine::Task<> UnLinkFromSignInService() override;
    /// On resume, takes over a newer profile that another device has saved on the linked account.
    Engine::Task<> OnPause(bool paused);
    /// Resets the profile. The link and the counter survive, so that the fresh profile is newer than every old copy.
    Engine::Task<> Clear(bool quitApp);

private:
    enum class State { Starting, Ready, Closed };

    /// While one lives, the store is finding out which profile counts. Saves then neither upload nor step the counter,
    /// either of which could make the wrong one win.
    class Hold {
    public:
        explicit Hold(FirebaseService& store) : m_Store(store) { ++m_Store.m_Holds; }
        Hold(const Hold&) = delete;
        ~Hold() {
            if (--m_Store.m_Holds == 0) {
                // Who waits goes on from the frame loop, not from inside the coroutine that let go.
                Engine::Post([released = std::exchange(m_Store.m_Released, {})] { released.SetResult(); });
            }
        }

    private:
        FirebaseService& m_Store;
    };

    bool IsLoggedIn() const { return m_SignInService && m_SignInService->LoggedIn(); }
    ProfileSummary CurrentSummary() const;

    Engine::Task<> StartUp();
    /// Imports the record if it is newer than the local save.
    static void CheckDataAfterGameStart(const UserData& record);
    /// None if the read failed or took too long, which says nothing about whether there is a record.
    static Engine::Task<std::optional<UserData>> ReadRecord(std::string dataId);
    /// Waits no longer than the limit, and ignores a failure: the next upload makes up for it.
    static Engine::Task<> WriteRecord(std::string dataId, std::string text, Engine::TimeSpan limit);
    /// Marks the record at that id as reset.
    static Engine::Task<> ClearProfile(const std::string& profileId);
    /// Merges all of the record's values into the local store and takes its counter, or logs an error and changes
    /// nothing.
    static bool ParseProfileAndFillToPrefs(const UserData& record);
    Engine::Task<> Upload();
    void SaveAllObjects();

    /// Makes up for a read that failed, and tells whether the record may be replaced now.
    Engine::Task<bool> CatchUp();
    /// Has the player choose if the record is a profile, and carries the choice out but for the upload that follows
    /// keeping. False if there was no choice, or it could not be carried out.
    Engine::Task<bool> SettleConflict(UserData record);
    /// Imports the record and restarts the game; false if it is damaged.
    bool LoadProfileToPrefs(const UserData& record);
    void SetAccount(Engine::Ref<ISignInService> service, std::string dataId);

    State m_State = State::Starting;
    Engine::Ref<ISignInService> m_SignInService;
    // Taken in `Initialize`; until then none of them is there. Only the default sign-in must be installed.
    Engine::Ref<IDefaultSignService> m_DefaultSignIn;
    Engine::Ref<IFacebookService> m_Facebook;
    Engine::Ref<ISaveDialogs> m_Dialogs;
    Engine::Ref<Zelkra::IPersistenceManager> m_PersistenceManager;
    std::vector<Engine::Ref<IProfileSummarySource>> m_SummarySources;
    std::vector<std::string> m_DataKeys; ///< The online keys written since start-up, which an upload carries.
    std::optional<Engine::DateTime> m_LastWriteTime;
    /// Set while the record could not be read: the counter when that began. A record above it holds unseen progress.
    std::optional<std::int64_t> m_UnreadSince;
    int m_Holds = 0;
    Engine::TaskSource<> m_Released; ///< Ends when the last hold goes.
};

} // namespace Dorevi
