// The part of the save store that decides between profiles: linking, resuming and resetting.

#include "platform/cloud/CloudDatabase.h"
#include "platform/storage/LocalStore.h"
#include "services/cloud/Bookkeeping.h"
#include "services/cloud/FirebaseService.h"

using namespace Engine;
using namespace Platform;

namespace Dorevi {

namespace {

// A reset may spend this twice: if the data id differs from the device id, `Clear` writes two
// records in turn, so the wait can reach 12 seconds.
constexpr TimeSpan ResetTimeout{6 * TimeSpan::TicksPerSecond};

std::optional<GameInfo> SummaryOf(const UserData& record) {
    try {
        return GameInfo::Decode(record.Info);
    } catch (const FormatError& damage) {
        Console::Error(Format("The summary of the cloud record is damaged: {0}", damage.what()));
        return std::nullopt;
    }
}

} // namespace

void FirebaseService::SetAccount(Ref<ISignInService> service, std::string dataId) {
    m_SignInService = service;
    Bookkeeping::SetCurrentSignInServiceType(service->Type());
    Bookkeeping::SetDataId(std::move(dataId));
}

Task<bool> FirebaseService::LinkWithSignInService(Ref<ISignInService> service, std::string userId) {
    const std::string accountId = Bookkeeping::GetMd5(userId);
    bool settled = false;
    if (Initialized() && m_Holds == 0) {
        // The hold must end with this block, since `WriteAllDataAsync` below does not upload while
        // one lives.
        const Hold hold(*this);
        const std::optional<UserData> record = co_await ReadRecord(accountId);
        // A record with counter 0 counts as no profile, so linking goes on without asking. The
        // store may have closed during the read, hence the second look at `Initialized`.
        settled = record && Initialized() && (record->Counter == 0 || co_await SettleConflict(*record));
    }
    if (!settled) {
        service->Logout();
        co_return false;
    }
    // Also reached after an import, when the store is already closed: the restarted game must find
    // the new link.
    SetAccount(service, accountId);
    m_UnreadSince.reset();
    Bookkeeping::SetCounterLost(false);
    co_await WriteAllDataAsync(true);
    co_return true;
}

Task<> FirebaseService::UnLinkFromSignInService() {
    // The release is posted to the frame loop, so another hold can begin before this resumes;
    // hence a loop and not a single wait.
    while (m_Holds > 0) {
        co_await m_Released.GetTask();
    }
    CloudDatabase::Get().PurgeOutstandingWrites();
    SetAccount(m_DefaultSignIn, {});
    co_await WriteAllDataAsync(true);
}

// True also after an import, when the store is closed. `record` is taken by value, so that it
// outlives the wait for the popup.
Task<bool> FirebaseService::SettleConflict(UserData record) {
    const std::optional<GameInfo> found = SummaryOf(record);
    if (!m_Dialogs || !found) {
        co_return false;
    }
    const Task<ISaveDialogs::Choice> choice = m_Dialogs->ChooseProfile(*found, CurrentSummary().Info);
    co_await WhenAny({choice});
    if (!choice.Succeeded() || choice.Result() == ISaveDialogs::Choice::Dismissed || !Initialized()) {
        co_return false;
    }
    if (choice.Result() == ISaveDialogs::Choice::LoadFound) {
        co_return LoadProfileToPrefs(record);
    }
    // The kept profile must count as newer than the record: with 5 here and 9 in the record the
    // counter becomes 9, and the upload that follows steps it to 10.
    Bookkeeping::SetDataCounter(std::max(Bookkeeping::DataCounter(), record.Counter));
    Bookkeeping::SetCounterLost(false);
    co_return true;
}

bool FirebaseService::LoadProfileToPrefs(const UserData& record) {
    // Read first, since the import overwrites the counter with the record's. With 12 here and 9 in
    // the record, 12 is put back below.
    const std::int64_t counter = std::max(Bookkeeping::DataCounter(), record.Counter);
    if (!Initialized() || !ParseProfileAndFillToPrefs(record)) {
        return false;
    }
    Bookkeeping::SetDataCounter(counter);
    Bookkeeping::SetCounterLost(false);
    // Objects that still run until the restart would otherwise save their old values over the
    // imported ones.
    m_State = State::Closed;
    Application::Restart("Loading");
    return true;
}

Task<bool> FirebaseService::CatchUp() {
    const Hold hold(*this);
    const std::optional<UserData> record = co_await ReadRecord(DataId());
    // Compared with the counter from when reading began to fail, not the current one: if that was
    // 40 and local saves have since reached 45, a record at 43 still holds unseen progress, and
    // the player is asked.
    if (!record || !Initialized() || (record->Counter > *m_UnreadSince && !co_await SettleConflict(*record))) {
        co_return false;
    }
    m_UnreadSince.reset();
    Bookkeeping::SetCounterLost(false);
    co_return true;
}

Task<> FirebaseService::OnPause(bool paused) {
    if (paused) {
        LocalStore::Get().Flush();
    }
    if (paused || !Initialized() || !IsLoggedIn() || m_Holds > 0) {
        co_return;
    }
    const Hold hold(*this);
    const std::optional<UserData> record = co_await ReadRecord(DataId());
    if (record && record->Counter <= Bookkeeping::DataCounter()) {
        co_return;
    }
    // Whatever goes wrong from here on, the next upload must look at the record first.
    m_UnreadSince = m_UnreadSince.value_or(Bookkeeping::DataCounter());
    if (Bookkeeping::IsCounterLost()) {
        co_return; // That upload asks the player which to keep.
    }
    if (const auto found = record && Initialized() ? SummaryOf(*record) : std::nullopt) {
        if (m_Dialogs) {
            co_await m_Dialogs->AnnounceNewerProfile(m_SignInService->Type(), *found);
        }
        LoadProfileToPrefs(*record);
    }
}

Task<> FirebaseService::ClearProfile(const std::string& profileId) {
    return WriteRecord(profileId, CloudRecord::ResetText(profileId), ResetTimeout);
}

Task<> FirebaseService::Clear(bool quitApp) {
    if (!Initialized()) {
        co_return;
    }
    m_State = State::Closed;
    CloudDatabase::Get().PurgeOutstandingWrites();

    LocalStore& local = LocalStore::Get();
    const std::int64_t counter = Bookkeeping::DataCounter();
    const SignInServiceType signInType = Bookkeeping::CurrentSignInServiceType();
    const bool loggedIn = IsLoggedIn();
    const std::string dataId = DataId();
    co_await ClearProfile(dataId);
    if (const std::string deviceId = Bookkeeping::DeviceId(); deviceId != dataId) {
        co_await ClearProfile(deviceId);
    }

    // What must survive was read above and is written back after the wipe, which would otherwise
    // take it along.
    local.DeleteAll();
    local.SetInt(Bookkeeping::ForceClearFlag, 1);
    local.SetFloat(Bookkeeping::ForceClearCounter, static_cast<float>(counter));
    local.SetInt(Bookkeeping::ForceClearSignedIn, loggedIn);
    Bookkeeping::SetCurrentSignInServiceType(signInType);
    if (loggedIn) {
        Bookkeeping::SetDataId(dataId);
    }
    local.Flush();
    if (quitApp) {
        Application::Quit();
    }
}

} // namespace Dorevi
