/*
 * Makes buffs from a class, finds them in a list, and holds the countdown, text and tint that
 * every buff builds on. Create fills the new buff through Setup but doesn't apply it. The
 * countdown likewise stops at 0 without undoing anything, so applying and undoing are both left to
 * the caller.
 */
#include "battle/units/buffs/BuffBase.h"

#include "engine/text/Localization.h"

using namespace Engine;

namespace Dorevi {

ENGINE_CLASS(BuffBase, Object);

std::shared_ptr<IUnitBuff> BuffBase::Create(ClassRef type, int duration, int value) {
    const auto buff = type.Create<IUnitBuff>();
    if (!buff) {
        throw ArgumentError(Format("\"{0}\" is not a kind of buff.", type.Name()));
    }
    buff->Setup(duration, value);
    return buff;
}

std::shared_ptr<IUnitBuff> BuffBase::GetBuff(const BuffList& buffs, const std::type_info& type) {
    for (const auto& buff : buffs) {
        if (const IUnitBuff& candidate = *buff; typeid(candidate) == type) {
            return buff;
        }
    }
    return nullptr;
}

std::string BuffBase::Description() const {
    // A value can be cut to 0 after its text was chosen, so the text may still have two placeholders.
    return m_BuffValue != 0 ? Localization::FormatText(m_Description, m_BuffValue, m_Duration)
                            : Localization::FormatText(m_Description, m_Duration, m_Duration);
}

void BuffBase::Setup(int duration, int value) {
    m_Duration = duration;
    m_BuffValue = value;
}

void BuffBase::OnUnitTurnEnd(IUnit&) {
    // WholeBattle is -1, so such a buff fails this test and never counts down; a duration of 0
    // stays 0.
    if (m_Duration > 0) {
        --m_Duration;
    }
}

void BuffBase::Apply(IUnit& unit) {
    if (m_Color != Color::Clear()) {
        unit.ColorizeUnit(m_Color);
    }
}

void BuffBase::Undo(IUnit& unit) {
    unit.UnColorize();
}

} // namespace Dorevi
