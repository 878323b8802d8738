/*
 * Leads the player through a set of daily chests, one portion at a time. ActivatePortion makes a
 * portion claimable or starts its wait, and a claim goes through MoveOn to the next index. After
 * the last one the manager's own timer waits for the next set, which Reset prepares.
 * m_ActivePortion holds the position throughout and is NoPortion between two sets.
 */
#include "economy/rewards/portions/TimedRewardsManger.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

/// In place of the active portion's index, between two sets.
constexpr int NoPortion = -1;
/// The id of a portion's timer, by its index.
constexpr const char* PortionKey = "RewardPortion_{0}";

} // namespace

void TimedRewardPortion::SetReward(Ref<DoreviRewardChest> chest) {
    // The id has to be read before the move, which gives the chest away.
    RewardId = chest->Id();
    m_Reward = std::move(chest);
}

bool TimedRewardPortion::Start(TimeSpan interval) {
    Active = true;
    return RewardPortionTimer::Start(interval);
}

void TimedRewardPortion::OnExpired() {
    Expired = true;
    OnRewardExpired.Raise(this);
}

void TimedRewardsManger::Describe(Class<TimedRewardsManger>& type) {
    type.Include<RewardPortionManager>().Required("PortionInterval", &TimedRewardsManger::m_PortionInterval);
}
ENGINE_CLASS(TimedRewardsManger, PersistentKeyComponent);

std::shared_ptr<TimedRewardPortion> TimedRewardsManger::LoadPortion(int index, const RewardPortionData* data) {
    const auto portion = std::make_shared<TimedRewardPortion>(Format(PortionKey, index), m_TimersManager);
    portion->Index = index;
    portion->SetReward(m_Chests->Take(data));
    if (data) {
        portion->Claimed = data->Claimed;
        portion->Expired = data->Expired;
        portion->Active = data->Active;
    }
    portion->OnRewardExpired.Subscribe(this,
                                       [this](Ref<TimedRewardPortion> ready) { OnDailyRewardExpired.Raise(ready); });
    return portion;
}

RewardPortionData TimedRewardsManger::SavePortion(const TimedRewardPortion& portion) const {
    RewardPortionData data = RewardPortionData::Of(portion);
    // Active belongs to this type of portion, so it is added by hand; LoadPortion reads it back.
    data.Active = portion.Active;
    return data;
}

void TimedRewardsManger::Init() {
    // If the wait between two sets is still on, no portion may be activated.
    if (m_Timer->StartExisting()) {
        return;
    }
    if (const Ref<TimedRewardPortion> active = GetActive()) {
        ActivatePortion(*active);
    } else {
        Reset(); // The wait for the next set was lost.
    }
}

void TimedRewardsManger::ActivatePortion(TimedRewardPortion& portion) {
    m_ActivePortion = portion.Index;
    // Claimed portions are passed over: with 0 and 1 claimed, this and MoveOn call each other
    // until they reach 2. The index grows with each step, so the calls end at the latest after the
    // last portion.
    if (portion.Claimed) {
        MoveOn();
    } else if (portion.Index == 0 || portion.Expired) {
        portion.OnExpired();
    } else {
        portion.Start(m_PortionInterval);
        OnDailyRewardStarted.Raise(portion);
    }
}

void TimedRewardsManger::ClaimPortion(const TimedRewardPortion& portion) {
    MarkClaimed(portion);
    // The parameter is const, so the portion is looked up again to change it. Its index must exist
    // in the current set.
    FindPortion(portion.Index)->Active = false;
    // A second claim of one portion must not skip the next.
    if (portion.Index == m_ActivePortion) {
        MoveOn();
    }
    SaveClaim();
}

void TimedRewardsManger::MoveOn() {
    if (const auto next = FindPortion(m_ActivePortion + 1)) {
        ActivatePortion(*next);
    } else {
        SetupTimer();
        m_ActivePortion = NoPortion;
    }
}

void TimedRewardsManger::Reset() {
    // Must come before the Take calls below, so that the new set draws from all the daily chests
    // again.
    m_Chests->Refill();
    for (const auto& portion : m_Portions) {
        portion->Cancel();
    }
    // The portions stay the same objects, as views hold them.
    m_Portions.resize(m_PortionsCount);
    // If the count grew from 3 to 5, resizing left 3 and 4 empty, and they are loaded here without
    // a record. A portion whose index does not fit its position is replaced too.
    for (int index = 0; index < m_PortionsCount; ++index) {
        if (auto& portion = m_Portions[index]; portion && portion->Index == index) {
            portion->Active = portion->Expired = portion->Claimed = false;
            portion->SetReward(m_Chests->Take());
        } else {
            portion = LoadPortion(index, nullptr);
        }
    }
    // The set needs at least one portion, or at() throws. Listeners to the restart find the first
    // portion already active.
    ActivatePortion(*m_Portions.at(0));
    OnRewardsRestart.Raise();
}

TimeSpan TimedRewardsManger::GetTimeToNextReward() const {
    if (m_Timer->Running()) {
        return TimeLeft(*m_Timer, Time::LocalNow()) + m_PortionInterval;
    }
    const Ref<TimedRewardPortion> active = GetActive();
    // Zero also stands for having no active portion.
    return active && !active->Expired ? TimeLeft(*active, Time::LocalNow()) : TimeSpan{};
}

} // namespace Dorevi
