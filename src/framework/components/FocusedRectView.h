#pragma once

#include "framework/core/screen/ScreenSettings.h"
#include "framework/core/update/FastUpdate.h"

#include <array>

namespace Engine {
class Image;
}

namespace Zelkra {

/// Darkens the screen around a hole, and tells of every press whether it was in the hole. Its own origin is taken to
/// be the centre of the screen.
class FocusedRectView : public UpdateInEditorCore {
public:
    static void Describe(Engine::Class<FocusedRectView>& type);

    Engine::Ref<ScreenSettings> ScreenSetings;
    float ZLayer = -99;               ///< The local z of its children.
    bool MouseBlock = true;           ///< Whether the darkness keeps presses from what lies beneath.
    bool PropagateClickOnArea = true; ///< Whether presses in the hole reach it. Read by `CreateClickAbleArea`.
    float Alpha = 0.75f;

    Engine::Event<> OnClickEvent;
    Engine::Event<> OnClickOutsideEvent;

    /// The hole. Unlike in other rectangles, `X` and `Y` are its centre.
    const Engine::Rect& VisibleRect() const { return m_VisibleRect; }
    /// A hole that only shrinks, or that stays within the opening in the darkness that it had, leaves the four dark
    /// sides where they are, and the shade within the hole's box covers the rest: so a pulse of its target redraws only
    /// the hole, not the whole screen. It looks the same either way.
    void SetRectangle(Engine::Rect hole);
    const Engine::Ref<Engine::SceneObject>& ClickAbleArea() const { return m_ClickAbleArea; }
    /// Give it a sprite, and only that shape of the hole stays bright.
    const Engine::Ref<Engine::Image>& ClickAbleAreaMask() const { return m_ClickAbleAreaMask; }

    /// These replace what they made before.
    void CreateBackground();
    void CreateClickAbleArea();
    void RedrawBackground();
    void RefershAlpha();
    void SetBackgroundActive(bool active) { SetObjectActive(active); }
    void OnClick() { OnClickEvent.Raise(); }

protected:
    void OnUpdate() override;

private:
    Engine::Ref<Engine::SceneObject> CreateBox(std::string name);
    Engine::Ref<Engine::Image> CreateAreaImage(std::string name, std::string_view material, float alpha);
    void Place(Engine::SceneObject& box, Engine::Vector2 centre, Engine::Vector2 size) const;
    /// Whether the shade in the hole's box takes presses as the dark sides do, so that it can stand in for them.
    bool ShadeBlocksAsSides() const { return PropagateClickOnArea != MouseBlock; }
    void PlaceFill();

    Engine::Rect m_VisibleRect;
    Engine::Rect m_Opening; ///< Between the four dark sides, around the hole; as it, `X` and `Y` are its centre.
    std::array<Engine::Ref<Engine::SceneObject>, 4> m_Sides; ///< Top, bottom, left, right.
    Engine::Ref<Engine::SceneObject> m_ClickAbleArea;
    Engine::Ref<Engine::Image> m_ClickAbleAreaMask;
    Engine::Ref<Engine::Image> m_ClickAbleAreaFill;
    std::uint64_t m_ScreenRevision = 0; ///< Of the screen's size when the shade was last laid out.
};

} // namespace Zelkra
