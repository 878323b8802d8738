/*
 * Finds the service for a reward asset in a configured list of pairs.
 */
#include "framework/rewards/RewardValueService.h"

using namespace Engine;

namespace Zelkra {

ENGINE_CLASS(ScriptableRewardServiceBase, Asset);

void RewardTypeService::Describe(Class<RewardTypeService>& type) {
    type.Required("RewardType", &RewardTypeService::RewardType).Required("Service", &RewardTypeService::Service);
}

void ScriptableRewardServiceFactory::Describe(Class<ScriptableRewardServiceFactory>& type) {
    type.Field("Services", &ScriptableRewardServiceFactory::m_Services);
}
ENGINE_CLASS(ScriptableRewardServiceFactory, Asset);

Ref<IRewardService> ScriptableRewardServiceFactory::GetService(const IReward& reward) const {
    // Compares the asset itself and not its class, so two `IntReward` assets need an entry each.
    // The first match counts.
    const auto* entry = FindIf(m_Services, [&](const RewardTypeService& each) { return each.RewardType == &reward; });
    if (!entry) {
        // A reward without an entry throws and is named in the message, instead of giving an empty
        // result as the factory for reward lines does.
        throw Error("No reward service defined for " + reward.Name());
    }
    return entry->Service;
}

} // namespace Zelkra
