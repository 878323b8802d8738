// The save store's start-up, values and uploads. FirebaseServiceAccounts.cpp has linking, resuming and resetting.

#include "services/cloud/FirebaseService.h"

#include "framework/persistence/IPersistenceManager.h"
#include "platform/cloud/CloudDatabase.h"
#include "platform/cloud/SignIn.h"
#include "platform/storage/LocalStore.h"
#include "services/cloud/Bookkeeping.h"

using namespace Engine;
using namespace Platform;
using namespace Zelkra;

namespace Dorevi {

namespace {

constexpr TimeSpan SAVE_INTERVAL{TimeSpan::TicksPerMinute};

/// A counter whose entry was set aside reads as 0, by which any record would look newer than this folder.
void NoteALostCounter() {
    Bookkeeping::DataCounter(); // Sets the entry aside if it holds another kind of value.
    if (Contains(LocalStore::Get().SetAside(), std::string(Bookkeeping::DataCounterPrefName))) {
        Bookkeeping::SetCounterLost(true);
    }
}

// Takes over the counter left under the force-clear entries. The flag returns to 0 in the same
// flush, so this happens once and a second call finds nothing to do.
void RestoreCounterAfterReset() {
    LocalStore& local = LocalStore::Get();
    if (local.GetInt(Bookkeeping::ForceClearFlag) == 1) {
        Bookkeeping::SetDataCounter(TruncateToInt(local.GetFloat(Bookkeeping::ForceClearCounter)));
        local.SetInt(Bookkeeping::ForceClearFlag, 0);
        local.SetFloat(Bookkeeping::ForceClearCounter, 0);
        local.Flush();
    }
}

/// Keeps a copy of a damaged record in the local store, since an upload may replace it.
UserData ParseKeepingDamaged(const std::string& dataId, const std::string& text) {
    try {
        // A reset record has the counter 0 and no blob. `Values` would throw for it, and it would
        // be kept as damaged.
        if (const auto record = Json::Read<UserData>(text); record.Counter != 0) {
            record.Values();
        }
    } catch (const FormatError&) {
        Console::Warning("The cloud record is damaged. A copy of it is kept in the save.");
        LocalStore::Get().SetString(dataId + ".unreadable", text);
    }
    // Gives the counter 0 if the JSON itself is broken. If just the blob is, the counter stays,
    // and `ParseProfileAndFillToPrefs` meets the damage again.
    return UserData::Parse(text);
}

// Tells two cases apart: an empty `UserData` means that the cloud answered and has no record, none
// means that it could not be asked. `StartUp` goes on offline just for the second.
Task<std::optional<UserData>> SignInAndRead(std::string dataId) {
    try {
        if (CloudSignIn::Get().HasUser() || co_await CloudSignIn::Get().SignInAnonymously()) {
            const std::optional<std::string> text = co_await CloudDatabase::Get().Read(dataId);
            co_return text ? ParseKeepingDamaged(dataId, *text) : UserData{};
        }
    } catch (const Error& failure) {
        Console::Warning(Format("Cannot read the cloud record: {0}", failure.what()));
    }
    co_return std::nullopt;
}

Task<> WriteQuietly(std::string dataId, std::string text) {
    try {
        co_await CloudDatabase::Get().Write(dataId, text);
    } catch (const Error& failure) {
        Console::Info(Format("Cannot write the cloud record: {0}", failure.what()));
    }
}

} // namespace

Task<> FirebaseService::StartUp() {
    if (m_State != State::Starting) {
        co_return;
    }
    NoteALostCounter();
    RestoreCounterAfterReset();
    CloudDatabase::Get().PurgeOutstandingWrites();
    const std::optional<UserData> record = co_await ReadRecord(DataId());
    // The state is tested again below because `ContinueOffline` or `Abandon` may have run during
    // the wait. A record that comes that late must not overwrite values already in use.
    if (!record) {
        ContinueOffline();
    } else if (m_State == State::Starting) {
        if (Bookkeeping::IsCounterLost()) {
            // The record may be older than what this folder holds: the first upload asks the player.
            m_UnreadSince = Bookkeeping::DataCounter();
        } else {
            CheckDataAfterGameStart(*record);
        }
        // Comes after the record's values are stored, since `InitializeAsync` stops waiting once
        // the store is ready.
        m_State = State::Ready;
    }
}

void FirebaseService::CheckDataAfterGameStart(const UserData& record) {
    // On a tie the local save stays: with 7 here, a record with 7 is left alone and one with 8 is
    // loaded. No record counts as 0.
    if (record.Counter > Bookkeeping::DataCounter()) {
        ParseProfileAndFillToPrefs(record);
    }
}

void FirebaseService::ContinueOffline() {
    if (m_State == State::Starting) {
        // `StartUp` may not have run at all if the cloud check failed, so both steps are repeated
        // here.
        NoteALostCounter();
        RestoreCounterAfterReset();
        // Marks that the cloud record was not read, so the first upload goes through `CatchUp`
        // before it writes.
        m_UnreadSince = Bookkeeping::DataCounter();
        m_State = State::Ready;
    }
}

void FirebaseService::Abandon() {
    // Once closed, a `StartUp` that still waits for its record neither loads it nor sets the state
    // to ready.
    m_State = State::Closed;
    CloudDatabase::Get().PurgeOutstandingWrites();
    LocalStore::Get().Freeze();
}

void FirebaseService::Initialize(IDoreviGameContext& context) {
    const auto& services = context.ServiceLocator();
    m_DefaultSignIn = services.Require<IDefaultSignService>();
    m_Facebook = services.Get<IFacebookService>();
    m_Dialogs = services.Get<ISaveDialogs>();
    m_PersistenceManager = services.Get<IPersistenceManager>();
    m_SummarySources = services.GetAll<IProfileSummarySource>().value_or(decltype(m_SummarySources){});
    LocalStore& local = LocalStore::Get();
    const SignInServiceType type = Bookkeeping::CurrentSignInServiceType();
    if (type == SignInServiceType::Facebook) {
        m_SignInService = m_Facebook;
    } else if (type == SignInServiceType::Apple) {
        m_SignInService = services.Get<IAppleSignService>();
    }
    // Covers a type without a branch above as well as a service that is not present.
    if (!m_SignInService) {
        m_SignInService = m_DefaultSignIn;
    }
    // The link went with a damaged save. The session must go too, or the settings would show an account as linked.
    if (m_Facebook && m_Facebook != m_SignInService && local.DamagedFile()) {
        m_Facebook->Logout();
    }
    if (local.GetInt(Bookkeeping::ForceClearSignedIn) == 1) {
        m_SignInService->SetLinked();
        local.SetInt(Bookkeeping::ForceClearSignedIn, 0);
    }
}

std::string FirebaseService::DataId() const {
    return Bookkeeping::DataId();
}

std::string FirebaseService::GetData(const std::string& key) const {
    return LocalStore::Get().GetString(key);
}

bool FirebaseService::HasKey(const std::string& key) const {
    return LocalStore::Get().HasKey(key);
}

void FirebaseService::SaveData(const std::string& key, const std::string& value,
                               PersistentDataDestination destination) {
    if (key.empty() || !Initialized()) {
        return;
    }
    LocalStore::Get().SetString(key, value);
    if (destination == PersistentDataDestination::Local || !CloudSignIn::Get().HasUser()) {
        return;
    }
    if (value.empty()) {
        RemoveFirst(m_DataKeys, key);
    } else if (!Contains(m_DataKeys, key)) {
        m_DataKeys.push_back(key);
    }
}

void FirebaseService::Delete(const std::string& key) {
    if (Initialized()) {
        LocalStore::Get().DeleteKey(key);
        RemoveFirst(m_DataKeys, key);
    }
}

void FirebaseService::SaveAllObjects() {
    if (m_PersistenceManager) {
        m_PersistenceManager->SaveAll();
    }
}

void FirebaseService::WriteAllData() {
    if (!Initialized()) {
        return;
    }
    // While something holds uploads back, values are still flushed but the counter stands still.
    if (m_Holds == 0) {
        Bookkeeping::SetDataCounter(Bookkeeping::DataCounter() + 1);
    }
    LocalStore::Get().Flush();
}

Task<> FirebaseService::WriteAllDataAsync(bool force) {
    // Has to come before `WriteAllData`, so that the flush includes what the objects store.
    if (force) {
        SaveAllObjects();
    }
    WriteAllData();

    const DateTime now = Time::UtcNow();
    // An upload that lies ahead of a clock which was set back holds up no other.
    const bool throttled = m_LastWriteTime && *m_LastWriteTime <= now && now - *m_LastWriteTime < SAVE_INTERVAL;
    // With an upload at 12:00:00, an unforced call at 12:00:59 just saves locally and one at
    // 12:01:00 uploads. Force gets past the interval, but not past a hold.
    if (!Initialized() || m_Holds > 0 || (throttled && !force)) {
        co_return;
    }
    // Set before the first wait, so that unforced calls which come during the upload are throttled
    // too.
    m_LastWriteTime = now;
    if (m_UnreadSince) {
        if (co_await CatchUp()) {
            // Forced, because `m_LastWriteTime` has just been set and would throttle the call.
            co_await WriteAllDataAsync(true);
        }
    } else if (CloudSignIn::Get().HasUser()) {
        co_await Upload();
    }
}

Task<> FirebaseService::Upload() {
    CloudRecord record{.Counter = Bookkeeping::DataCounter(),
                       .DataId = DataId(),
                       .UtcTime = Time::UtcNow(),
                       .SignIn = IsLoggedIn() ? std::optional(m_SignInService->Type()) : std::nullopt,
                       .Summary = CurrentSummary()};
    for (const std::string& key : m_DataKeys) {
        record.Values.emplace_back(key, GetData(key));
    }
    CloudDatabase::Get().PurgeOutstandingWrites();
    // Both texts are passed by value, so they outlive `record`, which ends with this function.
    return WriteRecord(record.DataId, record.Text(), CloudTimeout);
}

ProfileSummary FirebaseService::CurrentSummary() const {
    ProfileSummary summary;
    for (const auto& source : m_SummarySources) {
        if (source) {
            source->AddToSummary(summary);
        }
    }
    return summary;
}

Task<std::optional<UserData>> FirebaseService::ReadRecord(std::string dataId) {
    const auto read = SignInAndRead(std::move(dataId));
    // `Result` is read just if the task ended in time; a timeout counts as a cloud that could not
    // be asked.
    co_return co_await EndsWithin(read, CloudTimeout) ? read.Result() : std::nullopt;
}

Task<> FirebaseService::WriteRecord(std::string dataId, std::string text, TimeSpan limit) {
    return EndsWithin(WriteQuietly(std::move(dataId), std::move(text)), limit);
}

bool FirebaseService::ParseProfileAndFillToPrefs(const UserData& record) {
    SavedValues values;
    try {
        // The whole blob is unpacked before anything is stored, so damage halfway leaves the local
        // save as it was.
        values = record.Values();
    } catch (const FormatError& damage) {
        Console::Error(Format("The cloud record is damaged, and nothing of it was loaded: {0}", damage.what()));
        return false;
    }
    // A record without values does not pass on its counter either.
    if (!values.empty()) {
        Bookkeeping::SetDataCounter(record.Counter);
    }
    for (const auto& [key, value] : values) {
        // Keys that the record lacks or holds empty keep their local value, and the bookkeeping
        // entries are not overwritten.
        if (!value.empty() && !Bookkeeping::IsOwnKey(key)) {
            LocalStore::Get().SetString(key, value);
        }
    }
    LocalStore::Get().Flush();
    return true;
}

} // namespace Dorevi
