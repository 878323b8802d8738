#pragma once

#include "battle/units/IUnitAnimator.h"
#include "framework/assets/Repositories.h"

namespace Engine {
class Animator;
}

namespace Dorevi {

class IUnitTemplate;
class UnitTemplateCard;

/// A parameter of a unit's controller that picks what it plays.
struct AnimationState {
    const char* Name;
};

/// One that tunes how it plays.
struct AnimationParameter {
    const char* Trigger;
    float DefaultValue;
};

/// Every unit's controller must have these.
namespace AnimationStates {
constexpr AnimationState Attack{"Attack"};
constexpr AnimationState Defend{"Defend"};
constexpr AnimationState Move{"Move"};
constexpr AnimationState Flip{"Flip"};
constexpr AnimationState Orientation{"Orientation"};
constexpr AnimationState RandomOffset{"RandomOffset"}; ///< A float; the others are bools.
} // namespace AnimationStates

namespace AnimationParameters {
constexpr AnimationParameter Speed{"Speed", 1}; ///< How fast the move clip plays.
}

/// Drives the `Animator` beside it. It knows the attack, move and flip clips by those words in their names.
class UnitAnimator final : public Engine::Component, public virtual IUnitAnimator {
public:
    static void Describe(Engine::Class<UnitAnimator>& type);

    void Initialize(Engine::Ref<Engine::AnimatorController> controller) override;
    void SetOrienationFlip(bool flipped) override;
    void SetRandomSeed() override;
    void OvverideClip(const std::string& clipName, Engine::Ref<Engine::AnimationClip> clip) override;
    /// That of the attack clip's first event.
    float GetHitTime() const override;
    float GetAttackLenght() const override;
    float GetFlippingLenght() const override;
    void SetAttacking(bool attacking) override;
    void SetDefending(bool defending) override;
    void SetFlipped(bool flip) override;
    bool IsFlipped() const override;
    void SetMoving(bool moving, float speed) override;
    void Reset() override;

private:
    using Clip = Engine::Ref<Engine::AnimationClip>;

    /// `preset`, or else the controller's first clip with the word in its name.
    Clip FindClip(const Clip& preset, std::string_view word) const;

    Engine::Ref<Engine::Animator> m_Animator;
    Clip m_DefaultAttackAnimationClip, m_DefaultMoveAnimationClip, m_DefaultFlipAnimationClip;
    Clip m_AttackClip, m_MoveClip, m_FlipClip; ///< Of the present controller, which changes when the unit is reused.
};

using UnitAnimatorDefinition =
    Zelkra::KeyValueObject<Engine::Ref<UnitTemplateCard>, Engine::Ref<Engine::AnimatorController>>;

/// Which controller moves which kind of creature.
class UnitAnimatorRepository final : public Engine::Asset {
public:
    static void Describe(Engine::Class<UnitAnimatorRepository>& type);

    /// Its own, or else that of shooters, of flyers, or the default.
    Engine::Ref<Engine::AnimatorController> GetObject(const IUnitTemplate& unit) const;

private:
    std::vector<UnitAnimatorDefinition> m_IdRepository;
    Engine::Ref<Engine::AnimatorController> m_Default;
    Engine::Ref<Engine::AnimatorController> m_DefaulFlyingController;
    Engine::Ref<Engine::AnimatorController> m_DefaultRangedController;
};

} // namespace Dorevi
