/*
 * Sets up two kinds of battle unit from a stack, on top of their common base: one shows a level
 * number, the other accepts a single kind of stack and takes its icon from its skin.
 */
#include "battle/units/DoreviCardUnit.h"

#include "battle/units/UnitTemplate.h"
#include "engine/canvas/Text.h"
#include "framework/logging/Log.h"

using namespace Engine;

namespace Dorevi {

void DoreviCardUnit::Describe(Class<DoreviCardUnit>& type) {
    type.Field("LevelText", &DoreviCardUnit::m_LevelText);
}
ENGINE_CLASS(DoreviCardUnit, DoreviUnitBase);

std::string DoreviCardUnit::LevelTextOf(const IUnit& unit) {
    const auto* cardUnit = dynamic_cast<const DoreviCardUnit*>(&unit);
    return cardUnit && cardUnit->m_LevelText ? cardUnit->m_LevelText->GetText() : "";
}

void DoreviCardUnit::SetUnit(std::shared_ptr<IUnitStack> stack) {
    // The base must take the stack first, because `Kind()` is read right after.
    DoreviUnitBase::SetUnit(std::move(stack));
    m_UnitLevel = Kind().Level();
    if (m_LevelText) {
        // At level 1 the label equals the rarity, and each level adds one: rarity 3 at level 4
        // shows 6.
        m_LevelText->SetText(ToText(Kind().Rarity() + m_UnitLevel - 1));
    }
}

ENGINE_CLASS(DoreviUnit, DoreviUnitBase);

void DoreviUnit::SetUnit(std::shared_ptr<IUnitStack> stack) {
    // Checked before the base is called, so a refused stack changes nothing. A null stack fails
    // the cast and is refused too.
    if (!std::dynamic_pointer_cast<Dorevi::UnitStack>(stack)) {
        throw ArgumentError("A DoreviUnit takes only a UnitStack; use a DoreviCardUnit for other stacks.");
    }
    DoreviUnitBase::SetUnit(std::move(stack));
}

Ref<Sprite> DoreviUnit::Icon() const {
    return Skin().UnitSprite;
}

void DoreviUnit::MarkAsFinished() {
    DoreviUnitBase::MarkAsFinished();
    Zelkra::Log::Debug(Identification() + " finshed");
}

} // namespace Dorevi
