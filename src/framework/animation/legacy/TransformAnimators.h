#pragma once

#include "framework/animation/legacy/UpdateInEditor.h"
#include "framework/core/tools/AssetMigration.h"

// What `TransformAnimatorUltimate` replaces. Their speeds are seconds for a cycle or a turn.

namespace Zelkra {

class TransformAnimatorUltimate;

/// Pulses, moves and turns a transform.
class TransformAnimator final : public UpdateInEditor {
public:
    enum class ANIMATION_TYPE { SIN, HALF_SIN, QUATER_SIN, DIGITAL };

    static void Describe(Engine::Class<TransformAnimator>& type);

    const Engine::Curve& CustomCurve() const { return m_CustomCurve; }
    /// Its value at a share of the cycle.
    float GetOverrideT(float t) const;

    /// Has the move start from where the target is now.
    void SaveDefaultPosition() { m_StartingPosition = Target().LocalPosition(); }
    void SetStartingposition(Engine::Vector2 position) { m_StartingPosition = position; }
    void ResetToDefault();

private:
    void Update2() override;
    Engine::Transform& Target() const { return m_Target ? *m_Target : *GetTransform(); }
    /// Moves a cycle on by this frame, and gives its value.
    float Advance(float& cycle, float seconds) const;
    void Move(float t);
    void Rotate();

    Engine::Ref<Engine::Transform> m_Target; ///< Its own unless set.
    ANIMATION_TYPE m_AnimationType = ANIMATION_TYPE::SIN;
    bool m_CustomAnimation = false;
    Engine::Curve m_CustomCurve;

    bool m_AnimateRotation = false;
    bool m_LimitRotation = false;
    Engine::Vector2 m_AngleZLimitation{-90, 90};
    float m_AngleZShift = 0;
    Engine::Vector3 m_RoationAxis{0, 0, 1};
    float m_RotationSpeed = 0;

    bool m_AnimateScale = false;
    bool m_ScaleX = true;
    bool m_ScaleY = true;
    float m_ScaleSpeed = 0.5f;
    Engine::Vector2 m_ScaleSize{1, 1.25f};

    bool m_AnimateMove = false;
    bool m_MoveX = true;
    bool m_MoveY = true;
    float m_MoveSpeed = 0.5f;
    Engine::Vector2 m_MoveSize;
    Engine::Vector2 m_StartingPosition;
    bool m_SetCustomPositions = false; ///< Whether it moves between the next two instead.
    Engine::Vector3 m_StartPosition;
    Engine::Vector3 m_EndPosition{100, 100, 0};

    float m_ScaleCycle = 0;
    float m_MoveCycle = 0;
    float m_RotationCycle = 0;
    bool m_PositiveMove = true;
};
ENGINE_ENUM(TransformAnimator::ANIMATION_TYPE, SIN, HALF_SIN, QUATER_SIN, DIGITAL);

/// Pulses and spins a transform.
class ScaleComponentOld final : public UpdateInEditor {
public:
    static void Describe(Engine::Class<ScaleComponentOld>& type);

private:
    void Update2() override;

    int m_MoveType = 1; ///< 0 swings smoothly; any other bounces at the small end.
    bool m_AnimateRotation = false;
    float m_RotationSpeed = 0;
    bool m_AnimateScale = false;
    bool m_ScaleX = true;
    bool m_ScaleY = true;
    float m_ScaleSpeed = 0.5f;
    Engine::Vector2 m_ScaleSize{1, 1.25f};
    /// Whether it jumps once the sine of half its angle passes the second number: to 0 degrees if the first is 0, and
    /// else to 180.
    bool m_EnableInAngle = false;
    Engine::Vector2 m_DotationInAngle;
    Engine::Ref<Engine::Transform> m_Target; ///< Its own unless set.

    float m_Interator = 0;
};

/// Carries the custom curve over.
class TransofmAnimatorMapper final : public AssetMigrationMapper<TransformAnimator, TransformAnimatorUltimate> {
public:
    TransofmAnimatorMapper();
};

} // namespace Zelkra
