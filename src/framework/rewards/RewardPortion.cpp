/*
 * Converts reward portions to and from the form in which they are saved, and marks a timed portion
 * as expired when its wait ends.
 */
#include "framework/rewards/RewardPortion.h"

using namespace Engine;

namespace Zelkra {

void RewardPortionTimer::OnExpired(TimeSpan timeFromExpired) {
    // Set first, so that whatever the base class sets off finds the portion expired already.
    Expired = true;
    BasicManagedTimer::OnExpired(timeFromExpired);
}

void RewardPortionData::Describe(Class<RewardPortionData>& type) {
    type.Field("Index", &RewardPortionData::Index)
        .Field("RewardId", &RewardPortionData::RewardId)
        .Field("Claimed", &RewardPortionData::Claimed)
        .Field("Expired", &RewardPortionData::Expired)
        .Field("Active", &RewardPortionData::Active);
}

RewardPortionData RewardPortionData::Of(const RewardPortion& portion) {
    // A plain portion does not know whether its wait was started, so `Active` stays false and has
    // to be set by whoever starts waits.
    return {
        .Index = portion.Index, .RewardId = portion.RewardId, .Claimed = portion.Claimed, .Expired = portion.Expired};
}

RewardPortion RewardPortionData::ToPortion() const {
    return {.Expired = Expired, .Claimed = Claimed, .Index = Index, .RewardId = RewardId};
}

void TimedRewardsData::Describe(Class<TimedRewardsData>& type) {
    type.Field("Portions", &TimedRewardsData::Portions).Field("ActivePortion", &TimedRewardsData::ActivePortion);
}

} // namespace Zelkra
