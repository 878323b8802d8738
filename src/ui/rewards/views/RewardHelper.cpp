/*
 * Sends pooled icons flying from one point to another. The overload with a parent puts them under
 * it and moves them in world space; the other two put them over the views and move them in local
 * space. Both ways end in Launch, which dresses the icon, starts the move and attaches the
 * callback.
 */
#include "ui/rewards/views/RewardHelper.h"

#include "engine/render/Sprite.h"
#include "framework/components/motion/PoolablePointGraphic.h"
#include "framework/core/screen/CanvasScalerCustom.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi::RewardHelper {

namespace {

// A count of 250 sends ten icons, a count of 3 sends three. Zero or less sends none, and then the
// callback is not called either.
constexpr int MostIcons = 10;
const Vector2 IconSize{60, 60};

/// Over every view: on the interface's own canvas, where there is one, and there in its scaled space.
Ref<PoolablePointGraphic> TakeOverViews() {
    const Ref<CanvasScalerCustom> scaler = CanvasScalerCustom::Instance();
    return scaler ? PoolableSceneObjectFactory::GetInstance<PoolablePointGraphic>(PoolablePointGraphic::PoolKey,
                                                                                  scaler->GetTransform(), {})
                  : PoolableSceneObjectFactory::GetInstance<PoolablePointGraphic>(PoolablePointGraphic::PoolKey);
}

/// A point under any other parent flies in the world's space, as the canvas's space is not its own.
void Launch(PoolablePointGraphic& graphic, const Ref<Sprite>& icon, std::function<void()> onFinished, Vector3 from,
            Vector3 to, float acceleration, bool overViews) {
    graphic.SetSprite(icon).SetSize(IconSize);
    if (overViews) {
        graphic.MoveLocal(from, to, acceleration);
    } else {
        graphic.Move(from, to, acceleration);
    }
    // Icons after the first come with an empty callback, which is not attached.
    if (onFinished) {
        graphic.AddMoveFinishedCallback(std::move(onFinished));
    }
}

} // namespace

void SpawnRewardsGraphics(int count, Ref<Sprite> icon, std::function<void()> onFinished, Vector3 from, Vector3 to,
                          float acceleration, Color color) {
    for (int index = 0; index < std::min(count, MostIcons); ++index) {
        // The exchange hands the callback to the first icon and leaves null for the rest, so it
        // runs once and not once per icon.
        SpawnRewardGraphics(icon, std::exchange(onFinished, nullptr), from, to, acceleration, color);
    }
}

void SpawnRewardsGraphics(Ref<Transform> parent, int count, Vector3 from, Vector3 to, Ref<Sprite> icon,
                          std::function<void()> onFinished, float acceleration) {
    for (int index = 0; index < std::min(count, MostIcons); ++index) {
        const auto graphic =
            PoolableSceneObjectFactory::GetInstance<PoolablePointGraphic>(PoolablePointGraphic::PoolKey, parent, {});
        Launch(*graphic, icon, std::exchange(onFinished, nullptr), from, to, acceleration, false);
    }
}

Ref<PoolablePointGraphic> SpawnRewardGraphics(Ref<Sprite> icon, std::function<void()> onFinished, Vector3 from,
                                              Vector3 to, float acceleration, Color color) {
    const Ref<PoolablePointGraphic> graphic = TakeOverViews();
    // Clear stands for "no tint" and so can't itself be asked for as a colour.
    if (color != Color::Clear()) {
        graphic->SetColor(color);
    }
    Launch(*graphic, icon, std::move(onFinished), from, to, acceleration, true);
    // The icon is already on its way when the caller gets it.
    return graphic;
}

} // namespace Dorevi::RewardHelper
