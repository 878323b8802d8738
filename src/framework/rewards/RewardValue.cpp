/*
 * Registers reward assets, their integer values and the part that all reward pairs have in common.
 */
#include "framework/rewards/RewardValue.h"

using namespace Engine;

namespace Zelkra {

void ScriptableReward::Describe(Class<ScriptableReward>& type) {
    type.Required("Type", &ScriptableReward::m_Type);
}
ENGINE_CLASS(ScriptableReward, Asset);
ENGINE_CLASS(IntReward, ScriptableReward);
ENGINE_CLASS(RewardValueType, Asset);

void IntValue::Describe(Class<IntValue>& type) {
    type.Field("Value", &IntValue::Value);
}

void RewardValueBase::Describe(Class<RewardValueBase>& type) {
    // `RewardValue` takes this in through `Include`, so a field added here reaches its pairs as
    // well.
    type.Field("ValueType", &RewardValueBase::ValueType);
}

} // namespace Zelkra
