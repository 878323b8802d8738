#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Engine {

class Graphic;
class Sprite;

/// The pictures that a control's target image shows in place of its own; each may be empty.
struct SpriteStates {
    static void Describe(Class<SpriteStates>& type);

    Ref<Sprite> Pressed;
    Ref<Sprite> Disabled;
};

/// How a control has everything on and below its object drawn. Its transform and colours are left alone.
struct ControlLook {
    float Scale = 1; ///< About the middle of its rectangle.
    float Brightness = 1;
    bool Greyed = false;

    bool operator==(const ControlLook&) const = default;
};

/// Something that the player operates. It dips while it is pressed, and is greyed while it is not interactable.
///
/// Its own rectangle, grown to the least size of a touch target, catches the pointer if its target graphic does or if
/// it has none; so does every graphic below it that catches the pointer.
class Control : public Component,
                public virtual IPointerDownHandler,
                public virtual IPointerUpHandler,
                public virtual ISelectHandler {
public:
    static void Describe(Class<Control>& type);

    /// Its own switch.
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// Whether it is live and interactable, and no canvas group above it says otherwise.
    bool AcceptsInput() const;
    bool IsPressed() const { return m_Pressed; }

    /// The graphic on its own object unless set.
    Ref<Graphic> TargetGraphic() const;
    void SetTargetGraphic(Ref<Graphic> graphic);
    const SpriteStates& Sprites() const { return m_Sprites; }
    void SetSprites(SpriteStates sprites);

    ControlLook Look() const;
    /// Moves the dip on, and tells whether it has further to go. The engine calls it.
    bool AdvanceDip(float seconds);
    /// Whether a point in its object's space is on the control or its invisible margin.
    bool TouchAreaContains(Vector2 localPoint) const;

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    bool CanBeSelected() const override { return AcceptsInput(); }
    void WhenSettingsChanged() override;

protected:
    explicit Control(float dip) : m_Dip(dip) {}

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void SetPressed(bool pressed);
    void ShowState();

    bool m_Interactable = true;
    bool m_GreyWhenDisabled = true;
    float m_Dip; ///< The share by which it shrinks when pressed; at 0 a press does not show.
    float m_MinTouchSize = 88;
    Ref<Graphic> m_TargetGraphic;
    SpriteStates m_Sprites;

    bool m_Pressed = false;
    float m_Depth = 0; ///< How far it is down, from 0 to 1.
};

} // namespace Engine
