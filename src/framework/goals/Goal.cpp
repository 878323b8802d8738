/*
 * Measures a goal against its counter and describes how goals and their progress are stored. The
 * goal itself holds only the target and its settings; progress lives in a GoalDynamicValue that
 * the caller passes in, so UpdateGoal and Reset change nothing in the asset. Each update
 * recomputes the value from the condition, which must be set by then.
 */
#include "framework/goals/Goal.h"

#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"

using namespace Engine;

namespace Zelkra {

ENGINE_CLASS(GoalCondition, Asset);

void GoalDynamicValue::Describe(Class<GoalDynamicValue>& type) {
    type.Field("Id", &GoalDynamicValue::Id)
        .Field("_initialised", &GoalDynamicValue::Initialised)
        .Field("_baseValue", &GoalDynamicValue::BaseValue)
        .Field("Value", &GoalDynamicValue::Value)
        .Field("IsFinished", &GoalDynamicValue::IsFinished)
        .Field("IsClaimed", &GoalDynamicValue::IsClaimed);
}

// Three keys differ from those of the base record: "Initialised", "BaseValue" and "Finished" stand
// for "_initialised", "_baseValue" and "IsFinished".
void GoalData::Describe(Class<GoalData>& type) {
    type.Field("Id", &GoalData::Id)
        .Field("Initialised", &GoalData::Initialised)
        .Field("Finished", &GoalData::IsFinished)
        .Field("BaseValue", &GoalData::BaseValue)
        .Field("Value", &GoalData::Value)
        .Field("IsClaimed", &GoalData::IsClaimed);
}

// The chain stores -1 as its active id once it has ended.
void GoalSystem::Describe(Class<GoalSystem>& type) {
    type.Field("ActiveGoalId", &GoalSystem::ActiveGoalId).Field("Data", &GoalSystem::Data);
}

void Goal::Describe(Class<Goal>& type) {
    type.Required("Id", &Goal::m_Id)
        .Field("Name", &Goal::m_Name)
        .Field("Description", &Goal::m_Description)
        .Required("ValueToAchieve", &Goal::ValueToAchieve)
        .Required("Condition", &Goal::Condition)
        .Field("Graphic", &Goal::Graphic)
        .Field("IsIntervalContition", &Goal::IsIntervalContition)
        .Field("IsRecuring", &Goal::IsRecuring);
}
ENGINE_CLASS(Goal, Asset);

std::string Goal::Description() const {
    return Localization::FormatText(m_Description.Value(), ValueToAchieve);
}

void Goal::UpdateGoal(GoalDynamicValue& values) const {
    const int counter = Condition->GetGoalConditionValue();
    // A separate flag is needed because zero is a valid base. With a first counter of 120 the
    // value starts at 0, and at 150 it is 30.
    if (IsIntervalContition && !values.Initialised) {
        values.BaseValue = counter;
        values.Initialised = true;
    }
    // Subtracts in 64 bits, as a large counter less a negative base could overflow an int.
    values.Value = SaturateToInt(std::int64_t{counter} - (IsIntervalContition ? values.BaseValue : 0));
    values.IsFinished |= values.Value >= ValueToAchieve;
}

void Goal::Reset(GoalDynamicValue& values) const {
    // Clearing Initialised makes an interval goal take a new base at its next update. Any other
    // goal is measured against the whole counter again, so it finishes at once if that still meets
    // the target.
    values = {.Id = values.Id, .BaseValue = values.BaseValue};
}

bool Goal::Equals(const Goal& other) const {
    return this == &other ||
           (typeid(*this) == typeid(other) && m_Id == other.m_Id && Name() == other.Name() && !IsIntervalContition &&
            !other.IsIntervalContition && ValueToAchieve == other.ValueToAchieve && Condition && other.Condition &&
            Condition->ClassName() == other.Condition->ClassName() && IsRecuring == other.IsRecuring);
}

int Goal::GetHashCode() const {
    const std::hash<std::string> hashOf;
    std::size_t hash = m_Id;
    for (const std::size_t part :
         {hashOf(Name()), static_cast<std::size_t>(ValueToAchieve), Condition ? hashOf(Condition->AssetName()) : 0}) {
        hash = hash * 397 ^ part;
    }
    return static_cast<int>(hash);
}

} // namespace Zelkra
