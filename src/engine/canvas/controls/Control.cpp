/*
 * Keeps whether a control is pressed and interactable, and derives its look from that. Pointer
 * events go through SetPressed, which updates the sprite and has the canvas system animate the
 * dip; AdvanceDip then moves m_Depth, which Look turns into scale and brightness.
 */
#include "engine/canvas/controls/Control.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

constexpr float SinkSeconds = 0.04f;
constexpr float RiseSeconds = 0.12f;
constexpr float PressedBrightness = 0.88f;
constexpr float DisabledBrightness = 0.8f;

} // namespace

void SpriteStates::Describe(Class<SpriteStates>& type) {
    type.Field("Pressed", &SpriteStates::Pressed).Field("Disabled", &SpriteStates::Disabled);
}

void Control::Describe(Class<Control>& type) {
    type.Field("Interactable", &Control::m_Interactable)
        .Field("GreyWhenDisabled", &Control::m_GreyWhenDisabled)
        .Field("Dip", &Control::m_Dip)
        .Field("MinTouchSize", &Control::m_MinTouchSize)
        .Field("TargetGraphic", &Control::m_TargetGraphic)
        .Field("Sprites", &Control::m_Sprites)
        .Method("SetInteractable", &Control::SetInteractable);
}
ENGINE_CLASS(Control, Component);

void Control::SetInteractable(bool interactable) {
    if (std::exchange(m_Interactable, interactable) != interactable) {
        // Switching it off also ends a press in progress.
        SetPressed(m_Pressed && interactable);
        ShowState();
    }
}

bool Control::AcceptsInput() const {
    // A group locks only while it is enabled, and one locking group is enough.
    const auto locks = [](const Ref<CanvasGroup>& group) { return group->IsEnabled() && !group->IsInteractable(); };
    return m_Interactable && IsActiveAndEnabled() &&
           std::ranges::none_of(GetSceneObject()->GetComponentsInParent<CanvasGroup>(), locks);
}

Ref<Graphic> Control::TargetGraphic() const {
    return m_TargetGraphic ? m_TargetGraphic : GetComponent<Graphic>();
}

void Control::SetTargetGraphic(Ref<Graphic> graphic) {
    // The former image has to lose its override before the target changes, as ShowState reaches
    // only the new one.
    if (const Ref<Image> former = TargetGraphic().As<Image>()) {
        former->SetOverrideSprite(nullptr);
    }
    m_TargetGraphic = std::move(graphic);
    ShowState();
}

void Control::SetSprites(SpriteStates sprites) {
    m_Sprites = std::move(sprites);
    ShowState();
}

ControlLook Control::Look() const {
    // A control with a picture for the disabled state shows that instead of being greyed.
    if (!m_Interactable && m_GreyWhenDisabled && !m_Sprites.Disabled) {
        return {.Brightness = DisabledBrightness, .Greyed = true};
    }
    // With a dip of 0.06, a full press gives scale 0.94 and brightness 0.88.
    return {.Scale = 1 - m_Dip * m_Depth, .Brightness = Lerp(1.0f, PressedBrightness, m_Depth)};
}

bool Control::AdvanceDip(float seconds) {
    const float goal = m_Pressed ? 1 : 0;
    // A step of 0.02 seconds covers half the way down, but only a sixth of the way up.
    m_Depth = MoveTowards(m_Depth, goal, seconds / (m_Pressed ? SinkSeconds : RiseSeconds));
    Scenes::MarkChanged();
    return m_Depth != goal;
}

bool Control::TouchAreaContains(Vector2 localPoint) const {
    const Rect rect = GetRect()->LocalRect();
    // Half the touch area, each axis on its own: a rectangle of 60 by 120 with the default 88
    // reaches 44 sideways and 60 up and down from its centre.
    const Vector2 reach = glm::max(rect.Size(), m_MinTouchSize) / 2.0f;
    if (rect.Width <= 0 || rect.Height <= 0 || !Rect::Between(-reach, reach).Contains(localPoint - rect.Center())) {
        return false;
    }
    const Ref<Graphic> target = TargetGraphic();
    return !target || (target->CatchesPointer() && target->GetHitShape() == HitShape::Rectangle);
}

void Control::OnPointerDown(const PointerEvent&) {
    SetPressed(AcceptsInput());
}

void Control::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Control::WhenSettingsChanged() {
    if (IsActiveAndEnabled()) {
        ShowState();
    }
}

void Control::WhenEnabled() {
    ShowState();
}

void Control::WhenDisabled() {
    // Reset directly, without a dip, so that it is not still down when enabled again.
    m_Pressed = false;
    m_Depth = 0;
}

void Control::SetPressed(bool pressed) {
    if (std::exchange(m_Pressed, pressed) != pressed) {
        ShowState();
        // Without a dip no animation is asked for, so a press leaves the depth as it is.
        if (m_Dip != 0) {
            Runtime::Get<CanvasSystem>().AnimateDip(*this);
        }
    }
}

void Control::ShowState() {
    if (const Ref<Image> image = TargetGraphic().As<Image>()) {
        image->SetOverrideSprite(!m_Interactable ? m_Sprites.Disabled : m_Pressed ? m_Sprites.Pressed : nullptr);
    }
    Scenes::MarkChanged();
}

} // namespace Engine
