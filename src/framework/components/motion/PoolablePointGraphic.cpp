/*
 * Dresses a pooled icon and hands its flight to a MoveFromCircle component, whose two signals
 * become the caller's callbacks. The setters, the moves and the callback adders return the object,
 * so one chain can set it up and launch it. Callbacks live until they have run or Destroy drops
 * them.
 */
#include "framework/components/motion/PoolablePointGraphic.h"

#include "engine/canvas/Image.h"
#include "framework/core/helpers/CallOnce.h"
#include "framework/core/screen/CanvasScalerCustom.h"

using namespace Engine;

namespace Zelkra {

void PoolablePointGraphic::Describe(Class<PoolablePointGraphic>& type) {
    type.Required("Graphic", &PoolablePointGraphic::m_Graphic)
        .Required("MoveFromCircleScript", &PoolablePointGraphic::m_MoveFromCircleScript);
}
ENGINE_CLASS(PoolablePointGraphic, PoolableSceneObject);

void PoolablePointGraphic::WhenCreated() {
    // The signal comes in every frame near the goal, so CallOnce is what holds the callback to a
    // single run. The lambda reads the member when the signal fires, so a callback may be set long
    // after this subscription.
    m_MoveFromCircleScript->SIGNAL_BEFORE_FINISH.Subscribe(this, [this] { CallOnce(m_MoveCallback); });
    m_MoveFromCircleScript->SIGNAL_COMPLETED.Subscribe(this, [this] { CallOnce(m_MoveFinishedCallback); });
}

PoolablePointGraphic& PoolablePointGraphic::SetSprite(Ref<Sprite> sprite) {
    m_Graphic->SetSprite(std::move(sprite));
    return *this;
}

PoolablePointGraphic& PoolablePointGraphic::SetColor(Color color) {
    m_Graphic->SetColor(color);
    return *this;
}

PoolablePointGraphic& PoolablePointGraphic::SetSize(Vector2 size) {
    GetRect()->SetSize(size);
    return *this;
}

Vector2 PoolablePointGraphic::GetSize() const {
    return GetRect()->Size();
}

PoolablePointGraphic& PoolablePointGraphic::Move(Vector3 from, Vector3 to, float acceleration) {
    m_MoveFromCircleScript->Init(from, to, acceleration, 1);
    return *this;
}

PoolablePointGraphic& PoolablePointGraphic::MoveLocal(Vector3 from, Vector3 to, float acceleration) {
    const Ref<CanvasScalerCustom> scaler = CanvasScalerCustom::Instance();
    // Without a scaler there is no canvas space to convert into, so the flight takes place in the
    // world.
    if (!scaler) {
        return Move(from, to, acceleration);
    }
    const Transform& canvas = *scaler->GetTransform();
    // Points and acceleration must share one space: with a CanvasScaleY of 1.5, an acceleration of
    // 2 becomes 3.
    m_MoveFromCircleScript->LocalMove(canvas.ToLocal(from), canvas.ToLocal(to), acceleration * scaler->CanvasScaleY(),
                                      1);
    return *this;
}

PoolablePointGraphic& PoolablePointGraphic::AddMoveStartCallback(std::function<void()> callback) {
    m_MoveCallback = std::move(callback);
    return *this;
}

PoolablePointGraphic& PoolablePointGraphic::AddMoveFinishedCallback(std::function<void()> callback) {
    m_MoveFinishedCallback = std::move(callback);
    return *this;
}

void PoolablePointGraphic::Destroy() {
    // Sprite and size are not reset here, so the next user sets them.
    m_MoveCallback = m_MoveFinishedCallback = nullptr;
    SetColor(Color::White());
    PoolableSceneObject::Destroy();
}

} // namespace Zelkra
