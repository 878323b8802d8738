/*
 * Works out how a reference area fits the screen and applies the result to a canvas, its camera
 * and the black border sprites. An update compares the screen's revision with the one last fitted,
 * and a difference leads to `Refresh`. That computes a stretched `CanvasFit`, evens out its scale,
 * stores it and publishes the scale. The borders are built from the stored fit, so they come last.
 */
#include "framework/core/screen/CanvasScalerCustom.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/extensions/ObjectExtensions.h"

using namespace Engine;

namespace Zelkra {

namespace {
constexpr int BorderSortingOrder = 100;
}

CanvasFit CanvasFit::Compute(const CanvasScalerSettings& settings, Vector2 screenSize, float leftInset) {
    const Vector2 reference(settings.RefrenceWidth, settings.RefrenceHeight);
    const float usableHeight = screenSize.y - settings.ShiftYBottom - settings.ShiftYTop;
    Vector2 scale = Vector2(screenSize.x - leftInset, usableHeight) / reference;

    const float aspect = screenSize.x / usableHeight;
    // Too wide a screen narrows the area. With a maximum of 2, a reference width of 1000 and a
    // screen of 2400 by 1000 without insets, the aspect is 2.4 and the scale drops from 2.4 to 2,
    // covering 2000 pixels.
    if (aspect > settings.MaximumAspectRatio) {
        scale.x = settings.MaximumAspectRatio / aspect * scale.x;
    } else if (aspect < settings.MinimumAspectRatio) {
        // Derives the height from the scaled width, so the area gets exactly the minimum aspect:
        // 1000 pixels of width at a minimum of 1.25 give 800 of height.
        scale.y = reference.x / reference.y * (1 / settings.MinimumAspectRatio) * scale.x;
    }

    const Vector2 margins = (screenSize - scale * reference) * 0.5f;
    const Vector2 shift(GetOffset(margins.x, leftInset, 0),
                        GetOffset(margins.y, settings.ShiftYBottom, settings.ShiftYTop));
    return {screenSize, scale, margins, shift, reference};
}

CanvasFit CanvasFit::Extended() const {
    CanvasFit extended = *this;
    const float scale = std::min(Scale.x, Scale.y);
    // The pixels covered stay the same. A scale of 3 by 2 on 800 by 600 becomes a canvas of 1200
    // by 600 at scale 2, which is still 2400 by 1200 pixels.
    extended.Size = Size * Scale / scale;
    extended.Scale = Vector2(scale);
    return extended;
}

float CanvasFit::GetOffset(float defaultOffset, float shiftMin, float shiftMax) {
    // Only the part of an inset that the margin does not cover counts. With 40 pixels kept free at
    // the bottom alone and margins of 20, the result is 20, which leaves 40 below and 0 above.
    // Equal insets cancel out.
    return std::max(shiftMin - defaultOffset, 0.0f) - std::max(shiftMax - defaultOffset, 0.0f);
}

void CanvasScalerCustom::Describe(Class<CanvasScalerCustom>& type) {
    type.Field("Canvas", &CanvasScalerCustom::m_Canvas)
        .Field("Camera", &CanvasScalerCustom::m_Camera)
        .Required("Settings", &CanvasScalerCustom::m_Settings)
        .Field("AndroidScreenSafeArea", &CanvasScalerCustom::m_UseScreenSafeArea)
        .Field("iOSUseScreenSafeArea", &CanvasScalerCustom::m_WideSideBorders);
}
ENGINE_CLASS(CanvasScalerCustom, UpdateInEditorCore);

void CanvasScalerCustom::WhenCreated() {
    *s_Instance = this;
    if (m_Settings) {
        Screen::SetAspectLimits({m_Settings->MinimumAspectRatio, m_Settings->MaximumAspectRatio});
    }
}

void CanvasScalerCustom::OnUpdate() {
    if (m_FittedRevision != Screen::Revision()) {
        Refresh();
    }
}

void CanvasScalerCustom::Refresh() {
    // Tried once for each size of the screen, so that what is missing is told once and not every frame.
    m_FittedRevision = Screen::Revision();
    if (!m_Camera || !m_Canvas) {
        Console::Warning(m_Camera ? "Canvas object not setup" : "Camera object not setup");
        return;
    }
    Screen::SetAspectLimits({m_Settings->MinimumAspectRatio, m_Settings->MaximumAspectRatio});
    // Read again after the limits are set, so that a revision they bring about counts as fitted
    // and does not cause another refresh.
    m_FittedRevision = Screen::Revision();
    Rect area = Rect::Between({}, Screen::Size());
    if (m_UseScreenSafeArea) {
        area = Screen::SafeArea();
        // Written into the settings object itself, so others that read the settings see the safe
        // area's bottom too.
        m_Settings->ShiftYBottom = area.Y;
    }
    m_Fit = CanvasFit::Compute(*m_Settings, area.Size(), area.X).Extended();

    // One unit to a reference pixel; the camera's size is given for a picture of the reference height.
    m_Camera->SetOrthographicSize(area.Height * 0.5f * Screen::ReferenceHeight / Screen::Height());
    *s_CanvasScale = Vector3(m_Fit.Scale, m_Fit.Scale.y);
    const Ref<RectTransform> rect = m_Canvas->GetRect();
    if (rect && rect->Size() != m_Fit.Size) {
        rect->SetSize(m_Fit.Size);
    }
    m_Canvas->GetTransform()->SetLocalScale(**s_CanvasScale);
    m_Canvas->GetTransform()->SetLocalPosition({m_Fit.Shift, m_Settings->DefaultZ});

    // The old borders go first, or each refresh would add another set.
    RemoveBorders();
    if (m_Settings->BlackBorder) {
        RenderBorder();
    }
}

void CanvasScalerCustom::RenderBorder() {
    // Dividing pixels by the scale gives canvas units, the measure of the borders.
    const float width = m_Fit.ScreenSize.x / m_Fit.Scale.x;
    AddBorder("~Top", {0, 1}, {width, (m_Fit.DefaultOffset.y - m_Fit.Shift.y) / m_Fit.Scale.y, 1});
    AddBorder("~Bottom", {0, -1}, {width, (m_Fit.DefaultOffset.y + m_Fit.Shift.y) / m_Fit.Scale.y, 1});

    const Vector3 side(m_Fit.DefaultOffset.x / m_Fit.Scale.x, m_Fit.Size.y, 1);
    const float enlargement = m_WideSideBorders ? 2.5f : 1;
    AddBorder("~Left", {-1, 0}, side * enlargement);
    AddBorder("~Right", {1, 0}, side * enlargement);
}

void CanvasScalerCustom::AddBorder(const char* name, Vector2 side, Vector3 size) {
    // A margin of zero needs no border, as at the top when the shift uses up the whole margin.
    if (size.x == 0 || size.y == 0) {
        return;
    }
    const Ref<Transform> border = CreateSprite(name)->GetTransform();
    border->SetLocalScale(size);
    // The centre lies half the canvas plus half the border away: a border 40 high on a canvas 600
    // high sits at 320 and spans 300 to 340.
    border->SetLocalPosition({side * (m_Fit.Size + Vector2(size)) * 0.5f, m_Settings->DefaultZ});
}

Ref<SpriteRenderer> CanvasScalerCustom::CreateSprite(const char* name) {
    // Made once and kept when the borders are removed, so later refreshes reuse it.
    if (!m_BorderSprite) {
        const std::shared_ptr<Texture> pixel = Texture::Create({1, 1});
        pixel->SetPixel(0, 0, Color::Black());
        m_BorderSprite = Sprite::Create(pixel);
    }
    const Ref<SceneObject> border = m_Borders.emplace_back(SceneObject::Create(name, GetTransform()));
    const Ref<SpriteRenderer> renderer = border->AddComponent<SpriteRenderer>();
    renderer->SetSprite(m_BorderSprite);
    // At one unit, the local scale set by `AddBorder` equals the border's size.
    renderer->SetSize(Vector2(1));
    renderer->SetSortingOrder(BorderSortingOrder);
    return renderer;
}

void CanvasScalerCustom::RemoveBorders() {
    for (const Ref<SceneObject>& border : std::exchange(m_Borders, {})) {
        ObjectExtensions::DestroySave(border);
    }
}

} // namespace Zelkra
