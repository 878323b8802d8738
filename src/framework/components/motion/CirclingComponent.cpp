/*
 * Moves an object around a target by adding to an angle in each update and placing the object from
 * the target's current position, so the circle travels with a moving target. Without a target it
 * stays where it is.
 */
#include "framework/components/motion/CirclingComponent.h"

#include "framework/core/screen/ScreenSizeHelper.h"

using namespace Engine;

namespace Zelkra {

void CirclingComponent::Describe(Class<CirclingComponent>& type) {
    type.Field("Radius", &CirclingComponent::m_Radius)
        .Field("TargetToCircleAround", &CirclingComponent::m_TargetToCircleAround)
        .Field("ScaleRadius", &CirclingComponent::m_ScaleRadius)
        .Field("Baskwards", &CirclingComponent::m_Baskwards)
        .Field("RotationSpeed", &CirclingComponent::m_RotationSpeed);
}
ENGINE_CLASS(CirclingComponent, UpdateInEditorCore);

void CirclingComponent::SetTargert(Ref<Transform> target) {
    m_TargetToCircleAround = std::move(target);
    if (m_TargetToCircleAround) {
        PlaceAt(Direction() * GetRadius());
    }
}

float CirclingComponent::GetRadius() const {
    // The scale is read at each call, so the circle follows a canvas that is resized.
    return m_ScaleRadius ? m_Radius * ScreenSizeHelper::GetCanvasScale().y : m_Radius;
}

void CirclingComponent::OnUpdate() {
    if (m_TargetToCircleAround) {
        m_Angle += Direction() * GetDeltaTime() * m_RotationSpeed;
        // An infinite angle has no sine, and no finite step would bring it back, so the circling
        // begins again from 0.
        m_Angle = std::isinf(m_Angle) ? 0 : m_Angle;
        PlaceAt(GetRadius());
    }
}

void CirclingComponent::PlaceAt(float radius) {
    // Sine gives x and cosine gives y, so angle 0 is above the target and a quarter turn, about
    // 1.57, is to its right. With a radius of 10 that is 10 units to the right.
    const Vector2 point =
        Vector2(m_TargetToCircleAround->Position()) + Vector2(std::sin(m_Angle), std::cos(m_Angle)) * radius;
    GetTransform()->SetPosition({point, GetTransform()->Position().z});
}

} // namespace Zelkra
