/*
 * Shows the picture of a reward chest, either plainly or with effects for unlocking and
 * completion. The animator and the effects are optional: each is checked before use, so a prefab
 * without them still shows its chest.
 */
#include "ui/rewards/DoreviChest.h"

#include "engine/canvas/Image.h"
#include "framework/animation/TransformAnimatorUltimate.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void ChestView::Describe(Class<ChestView>& type) {
    type.Required("ChestImage", &ChestView::m_ChestImage);
}
ENGINE_CLASS(ChestView, Component);

void ChestView::SetChest(const RewardChest& chest) {
    m_ChestImage->SetSprite(chest.Type->Icon);
}

void DoreviChest::Describe(Class<DoreviChest>& type) {
    type.Required("ChestImage", &DoreviChest::m_ChestImage)
        .Field("ChestTransAnimator", &DoreviChest::m_ChestTransAnimator)
        .Field("UnlockingFX", &DoreviChest::m_UnlockingFX)
        .Field("CompletedFX", &DoreviChest::m_CompletedFX)
        .Field("JumpAmmount", &DoreviChest::m_JumpAmmount)
        .Field("DropWait", &DoreviChest::m_DropWait);
}
ENGINE_CLASS(DoreviChest, MonoChest);

void DoreviChest::Init(RewardChest chest) {
    // The base takes over the chest first; the next line reads the member `Chest`, because the
    // parameter has been moved from.
    MonoChest::Init(std::move(chest));
    SetGraphic(Chest.Type->Icon);
}

void DoreviChest::SetGraphic(Ref<Sprite> sprite) {
    m_ChestImage->SetSprite(std::move(sprite));
    // White replaces a tint the image may have carried before.
    m_ChestImage->SetColor(Color::White());
}

void DoreviChest::AnimateUnlocking(bool animate) {
    if (m_ChestTransAnimator) {
        // Switching off also sets the height of the hop to 0, so the range does not stay at
        // `m_JumpAmmount` while the animator is disabled.
        m_ChestTransAnimator->PositionSettings.Range.y = animate ? m_JumpAmmount : 0;
        m_ChestTransAnimator->SetEnabled(animate);
        // Or it would be left in mid-hop.
        m_ChestTransAnimator->Target().SetLocalPosition({});
        m_ChestTransAnimator->Target().SetLocalAngles({});
    }
    if (m_UnlockingFX) {
        m_UnlockingFX->SetActive(animate);
    }
}

void DoreviChest::AnimateCompleted(bool animate) {
    if (m_CompletedFX) {
        m_CompletedFX->SetActive(animate);
    }
}

} // namespace Dorevi
