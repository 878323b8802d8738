/*
 * Ties the members of two settings assets to the names they have in content, and registers both
 * classes. The screen's two sizes are declared as required; the scaler's values are plain fields,
 * whose members start with defaults.
 */
#include "framework/core/screen/ScreenSettings.h"

using namespace Engine;

namespace Zelkra {

void ScreenSettings::Describe(Class<ScreenSettings>& type) {
    type.Required("ScreenHeight", &ScreenSettings::ScreenHeight).Required("ScreenWidth", &ScreenSettings::ScreenWidth);
}
ENGINE_CLASS(ScreenSettings, Asset);

void CanvasScalerSettings::Describe(Class<CanvasScalerSettings>& type) {
    // The string is the name in content and need not match the member: AndroidMinimumAspectRatio
    // fills MinimumAspectRatio. Correcting a spelling here would cut off content that uses it.
    type.Field("RefrenceWidth", &CanvasScalerSettings::RefrenceWidth)
        .Field("RefrenceHeight", &CanvasScalerSettings::RefrenceHeight)
        .Field("ShiftYTop", &CanvasScalerSettings::ShiftYTop)
        .Field("ShiftYBottom", &CanvasScalerSettings::ShiftYBottom)
        .Field("DefaultZ", &CanvasScalerSettings::DefaultZ)
        .Field("MaximumAspectRatio", &CanvasScalerSettings::MaximumAspectRatio)
        .Field("AndroidMinimumAspectRatio", &CanvasScalerSettings::MinimumAspectRatio)
        .Field("BlackBorder", &CanvasScalerSettings::BlackBorder);
}
ENGINE_CLASS(CanvasScalerSettings, Asset);

} // namespace Zelkra
