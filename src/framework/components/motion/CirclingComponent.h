#pragma once

#include "framework/core/update/FastUpdate.h"

namespace Zelkra {

/// Circles its object around a target, clockwise from above it. Angles are radians.
class CirclingComponent final : public UpdateInEditorCore {
public:
    static void Describe(Engine::Class<CirclingComponent>& type);

    void SetTargert(Engine::Ref<Engine::Transform> target);
    void SetAngleOffset(float angle) { m_Angle = angle; }
    float GetRadius() const;
    void Move(Engine::Vector3 localPosition) { GetTransform()->SetLocalPosition(localPosition); }

private:
    void OnUpdate() override;
    float Direction() const { return m_Baskwards ? -1 : 1; }
    void PlaceAt(float radius);

    float m_Radius = 0;
    Engine::Ref<Engine::Transform> m_TargetToCircleAround;
    bool m_ScaleRadius = false; ///< By the scale of the canvas.
    bool m_Baskwards = false;
    float m_RotationSpeed = 0; ///< A second.
    float m_Angle = 0;
};

} // namespace Zelkra
