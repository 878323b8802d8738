/*
 * Finds the service that completes and grants a reward line by the class of that line. The factory
 * goes through its configured pairs of class and service; the typed service then checks the class
 * once more and ends in `ThrowWrongClass` if the two do not belong together.
 */
#include "framework/rewards/RewardAmountService.h"

using namespace Engine;

namespace Zelkra {

ENGINE_CLASS(ScriptableRewardAmountServiceBase, Asset);

void ScriptableRewardAmountServiceBase::ThrowWrongClass(const RewardAmount& amount) const {
    // Names both the service's class and the line's, which shows the wrong pair in the content.
    throw ArgumentError(Format("{0} does not serve a {1}.", ClassName(), amount.ClassName()));
}

void RewardAmountTypeService::Describe(Class<RewardAmountTypeService>& type) {
    type.Required("RewardType", &RewardAmountTypeService::RewardType)
        .Required("Service", &RewardAmountTypeService::Service);
}

void ScriptableRewardAmountServiceFactory::Describe(Class<ScriptableRewardAmountServiceFactory>& type) {
    type.Field("Services", &ScriptableRewardAmountServiceFactory::m_Services);
}
ENGINE_CLASS(ScriptableRewardAmountServiceFactory, Asset);

Ref<IRewardAmountService> ScriptableRewardAmountServiceFactory::GetService(const RewardAmount& amount) const {
    const auto* entry = FindIf(m_Services, [&](const auto& each) { return each.RewardType.Includes(amount); });
    return entry ? entry->Service : nullptr;
}

} // namespace Zelkra
