/*
 * Adjusts single objects to the canvas scale or to a strip kept free. `ScaleConstantRatio` and
 * `ScaleImageFullscreen` read the fit of the scaler created last, so one must exist before they
 * run. `ScaleCustomByCanvas` applies the canvas scale once, while `CanvasScalerAdvanced` works
 * from the screen height and its own strip alone.
 */
#include "framework/core/screen/ScaleComponents.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "framework/core/screen/CanvasScalerCustom.h"
#include "framework/core/screen/ScreenSizeHelper.h"

using namespace Engine;

namespace Zelkra {

ENGINE_CLASS(ScaleConstantRatio, Component);

void ScaleConstantRatio::EveryFrame() {
    const Vector2 canvas = CanvasScalerCustom::Instance()->Fit().Scale;
    // Cancels the stretch of the larger axis: a canvas scale of 3 by 2 gives 2/3 by 1, so both
    // axes end at 2.
    GetTransform()->SetLocalScale({std::min(canvas.x, canvas.y) / canvas, 0});
}

ENGINE_CLASS(ScaleCustomByCanvas, Component);

void ScaleCustomByCanvas::WhenStarted() {
    // Multiplies the present scale, so running it twice would scale the object twice.
    GetTransform()->SetLocalScale(GetTransform()->LocalScale() * ScreenSizeHelper::GetCanvasScale());
}

void ScaleImageFullscreen::Describe(Class<ScaleImageFullscreen>& type) {
    type.Field("EnabledCanvasShift", &ScaleImageFullscreen::m_EnabledCanvasShift)
        .Field("AutoUpdate", &ScaleImageFullscreen::m_AutoUpdate);
}
ENGINE_CLASS(ScaleImageFullscreen, Component);

void ScaleImageFullscreen::EveryFrame() {
    if (m_AutoUpdate) {
        Refresh();
    }
}

void ScaleImageFullscreen::Refresh() {
    const Ref<Image> image = GetComponent<Image>();
    if (!image) {
        return;
    }
    const Ref<CanvasScalerCustom> scaler = CanvasScalerCustom::Instance();
    const CanvasFit& fit = scaler->Fit();
    const float bottom = m_EnabledCanvasShift ? scaler->Settings().ShiftYBottom : 0;
    const float top = m_EnabledCanvasShift ? scaler->Settings().ShiftYTop : 0;

    const Ref<RectTransform> rect = GetRect();
    if (const Ref<Sprite>& sprite = image->GetSprite()) {
        rect->SetSizeDelta(sprite->Size());
        // Dividing by the canvas scale avoids applying it twice. A sprite 500 wide on a screen of
        // 2000 at canvas scale 2 gets 2, and 500 * 2 * 2 fills the 2000.
        Vector2 scale = (Screen::Size() - Vector2(0, bottom + top)) / sprite->Size() / fit.Scale;
        if (image->KeepsAspect()) {
            // It covers the screen, and what lies beyond two of its edges is not seen.
            scale = Vector2(std::max(scale.x, scale.y));
        }
        rect->SetLocalScale({scale, 1});
    } else {
        // Without a sprite there is no size to start from, so the rectangle itself takes the
        // screen's size in canvas units.
        rect->SetSizeDelta(Screen::Size() / fit.Scale);
        rect->SetLocalScale(1);
    }
    // Subtracting the shift undoes the canvas's own displacement, and half the difference of the
    // margins centres the image between them.
    rect->SetLocalPosition({0, ((bottom - top) * 0.5f - fit.Shift.y) / fit.Scale.y, 0});
}

void CanvasScalerAdvanced::Describe(Class<CanvasScalerAdvanced>& type) {
    type.Field("ShiftYBottom", &CanvasScalerAdvanced::m_ShiftYBottom)
        .Field("ScrollItems", &CanvasScalerAdvanced::m_ScrollItems)
        .Method("Refresh", &CanvasScalerAdvanced::Refresh);
}
ENGINE_CLASS(CanvasScalerAdvanced, Component);

void CanvasScalerAdvanced::Refresh() {
    if (!GetComponent<Canvas>()) {
        return;
    }
    // A strip of 100 on a screen 1000 high gives a scale of 0.9 and an upward move of 45. Both are
    // set outright, so repeated calls do not add up.
    const float scale = (Screen::Height() - m_ShiftYBottom) / Screen::Height();
    for (const Ref<Transform>& item : m_ScrollItems) {
        item->SetLocalPosition({0, scale * m_ShiftYBottom * 0.5f, item->LocalPosition().z});
        item->SetLocalScale({scale, scale, item->LocalScale().z});
    }
}

} // namespace Zelkra
