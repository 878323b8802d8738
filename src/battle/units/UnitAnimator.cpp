/*
 * Turns a unit's battle moves into parameters of its Animator, and reads from the controller's
 * clips how long those moves take. Initialize has to come first, because it sets the controller
 * and finds the clips; without a clip the timings fall back to constants. The repository at the
 * end chooses which controller a creature gets.
 */
#include "battle/units/UnitAnimator.h"

#include "battle/units/UnitTemplate.h"
#include "engine/animation/Animator.h"
#include "roster/cards/UnitType.h"

using namespace Engine;

namespace Dorevi {

void UnitAnimator::Describe(Class<UnitAnimator>& type) {
    type.Required("Animator", &UnitAnimator::m_Animator)
        .Field("DefaultAttackAnimationClip", &UnitAnimator::m_DefaultAttackAnimationClip)
        .Field("DefaultMoveAnimationClip", &UnitAnimator::m_DefaultMoveAnimationClip)
        .Field("DefaultFlipAnimationClip", &UnitAnimator::m_DefaultFlipAnimationClip);
}
ENGINE_CLASS(UnitAnimator, Component);

void UnitAnimator::Initialize(Ref<AnimatorController> controller) {
    m_Animator->SetController(std::move(controller));
    // The clips are looked up after SetController because FindClip searches the Animator's present
    // controller. In the other order a reused unit would be timed by the clips of its former one.
    m_AttackClip = FindClip(m_DefaultAttackAnimationClip, "attack");
    m_MoveClip = FindClip(m_DefaultMoveAnimationClip, "move");
    m_FlipClip = FindClip(m_DefaultFlipAnimationClip, "flip");
}

UnitAnimator::Clip UnitAnimator::FindClip(const Clip& preset, std::string_view word) const {
    if (preset) {
        return preset;
    }
    for (const Clip& clip : m_Animator->Controller()->Clips()) {
        // Only the clip's name is put in lower case, so the word must be given in lower case. The
        // first match wins: a clip named "AttackMove" would be found for both "attack" and "move".
        if (ToLower(clip->AssetName()).find(word) != std::string::npos) {
            return clip;
        }
    }
    return {};
}

void UnitAnimator::SetOrienationFlip(bool flipped) {
    m_Animator->SetBool(AnimationStates::Orientation.Name, flipped);
}

void UnitAnimator::SetRandomSeed() {
    m_Animator->SetFloat(AnimationStates::RandomOffset.Name, Random::Cosmetic().Range(0.0f, 1.0f));
}

void UnitAnimator::OvverideClip(const std::string& clipName, Ref<AnimationClip> clip) {
    m_Animator->OverrideClip(clipName, std::move(clip));
}

float UnitAnimator::GetHitTime() const {
    if (!m_AttackClip) {
        return 0.3f;
    }
    // A clip without events gives 0, so the blow lands as the attack starts; the 0.3 above is only
    // for a missing clip.
    return m_AttackClip->Events().empty() ? 0 : m_AttackClip->Events().front().Time;
}

float UnitAnimator::GetAttackLenght() const {
    // The fallback is twice that of GetHitTime, which puts the blow halfway through the attack.
    return m_AttackClip ? m_AttackClip->Length() : 0.6f;
}

float UnitAnimator::GetFlippingLenght() const {
    return m_FlipClip ? m_FlipClip->Length() : 0.3f;
}

void UnitAnimator::SetAttacking(bool attacking) {
    m_Animator->SetBool(AnimationStates::Attack.Name, attacking);
}

void UnitAnimator::SetDefending(bool defending) {
    m_Animator->SetBool(AnimationStates::Defend.Name, defending);
}

void UnitAnimator::SetFlipped(bool flip) {
    m_Animator->SetBool(AnimationStates::Flip.Name, flip);
}

bool UnitAnimator::IsFlipped() const {
    return m_Animator->GetBool(AnimationStates::Flip.Name);
}

void UnitAnimator::SetMoving(bool moving, float speed) {
    const bool paced = moving && m_MoveClip && speed > 0;
    const auto& [trigger, defaultPace] = AnimationParameters::Speed;
    // Here speed is the seconds per step, so the clip is paced to last exactly one step: a clip of
    // 0.8 s with steps of 0.4 s plays at 2. A speed of 0 or less takes the default pace, which
    // also avoids dividing by zero.
    m_Animator->SetFloat(trigger, paced ? m_MoveClip->Length() / speed : defaultPace);
    m_Animator->SetBool(AnimationStates::Move.Name, moving);
}

// Clears the four action bools but leaves Orientation and RandomOffset as they were. The 1 given
// to SetMoving has no effect, since a unit that stops gets the default pace.
void UnitAnimator::Reset() {
    SetAttacking(false);
    SetDefending(false);
    SetMoving(false, 1);
    SetFlipped(false);
}

void UnitAnimatorRepository::Describe(Class<UnitAnimatorRepository>& type) {
    type.Field("IdRepository", &UnitAnimatorRepository::m_IdRepository)
        .Required("Default", &UnitAnimatorRepository::m_Default)
        .Required("DefaulFlyingController", &UnitAnimatorRepository::m_DefaulFlyingController)
        .Required("DefaultRangedController", &UnitAnimatorRepository::m_DefaultRangedController);
}
ENGINE_CLASS(UnitAnimatorRepository, Asset);

Ref<AnimatorController> UnitAnimatorRepository::GetObject(const IUnitTemplate& unit) const {
    // Matched by Id, which all templates of one kind share, so one entry serves the creature at
    // every level. It goes before the choice by type below.
    if (const auto* own = FindIf(m_IdRepository, [&](const auto& entry) { return entry.Key->Id() == unit.Id(); })) {
        return own->Value;
    }
    const Ref<UnitType> type = unit.UnitType();
    // Ranged is asked first, so a flying shooter gets the ranged controller.
    return type->Ranged ? m_DefaultRangedController : type->Flying ? m_DefaulFlyingController : m_Default;
}

} // namespace Dorevi
