#include "ui/rewards/views/RewardHelper.h"

#include "engine/render/Sprite.h"
#include "framework/components/motion/PoolablePointGraphic.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi::RewardHelper {

namespace {

constexpr int MostIcons = 10;
const Vector2 IconSize{60, 60};

void Launch(PoolablePointGraphic& graphic, const Ref<Sprite>& icon, std::function<void()> onFinished, Vector3 from,
            Vector3 to, float acceleration) {
    graphic.SetSprite(icon).SetSize(IconSize).Move(from, to, acceleration);
    if (onFinished) {
        graphic.AddMoveFinishedCallback(std::move(onFinished));
    }
}

} // namespace

void SpawnRewardsGraphics(int count, Ref<Sprite> icon, std::function<void()> onFinished, Vector3 from, Vector3 to,
                          float acceleration, Color color) {
    for (int index = 0; index < std::min(count, MostIcons); ++index) {
        SpawnRewardGraphics(icon, std::exchange(onFinished, nullptr), from, to, acceleration, color);
    }
}

void SpawnRewardsGraphics(Ref<Transform> parent, int count, Vector3 from, Vector3 to, Ref<Sprite> icon,
                          std::function<void()> onFinished, float acceleration) {
    for (int index = 0; index < std::min(count, MostIcons); ++index) {
        const auto graphic =
            PoolableSceneObjectFactory::GetInstance<PoolablePointGraphic>(PoolablePointGraphic::PoolKey, parent, {});
        Launch(*graphic, icon, std::exchange(onFinished, nullptr), from, to, acceleration);
    }
}

Ref<PoolablePointGraphic> SpawnRewardGraphics(Ref<Sprite> icon, std::function<void()> onFinished, Vector3 from,
                                              Vector3 to, float acceleration, Color color) {
    const auto graphic = PoolableSceneObjectFactory::GetInstance<PoolablePointGraphic>(PoolablePointGraphic::PoolKey);
    if (color != Color::Clear()) {
        graphic->SetColor(color);
    }
    Launch(*graphic, icon, std::move(onFinished), from, to, acceleration);
    return graphic;
}

} // namespace Dorevi::RewardHelper
