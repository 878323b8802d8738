/*
 * Runs the life of a pooled effect, from being taken out under a parent, through a countdown in
 * each frame, to its return. m_Alive goes up when the effect is enabled, and whichever of Finish,
 * Retire and WhenDisabled comes first takes it down, so one use leads to at most one return from
 * them. Reset refills the time for the next use.
 */
#include "battle/effects/UnitEffectPrefab.h"

#include "battle/effects/EffectPools.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Showing.h"

using namespace Engine;

namespace Dorevi {

void UnitEffectPrefab::Describe(Class<UnitEffectPrefab>& type) {
    type.Field("OnResetTarget", &UnitEffectPrefab::m_OnResetTarget)
        .Field("Lenght", &UnitEffectPrefab::m_Lenght)
        .Field("WaitTime", &UnitEffectPrefab::m_WaitTime)
        .Field("ImageHolder", &UnitEffectPrefab::m_ImageHolder);
}
ENGINE_CLASS(UnitEffectPrefab, Component);

Ref<UnitEffectPrefab> UnitEffectPrefab::ShowUnder(Ref<Transform> parent) {
    const Ref<UnitEffectPrefab> effect = TakeFromPool(std::move(parent));
    // Taking the copy enables it if its parent is active, and WhenEnabled then raises the flag.
    if (!effect->m_Alive) {
        // Its parent is switched off, as a fallen unit is. Left there, it would play when that unit is reused.
        effect->ReturnToPool(Moment::NextFrame);
    }
    return effect;
}

Ref<UnitEffectPrefab> UnitEffectPrefab::TakeFromPool(Ref<Transform> parent) {
    return UnitEffectsPool::Instance()->GetEffect(this, parent);
}

void UnitEffectPrefab::ReturnToPool(Moment moment) {
    ReturnTo(UnitEffectsPool::Instance(), this, moment);
}

void UnitEffectPrefab::SetSprite(Ref<Sprite> icon) {
    ShowSprite(m_ImageHolder, icon);
}

void UnitEffectPrefab::Finish() {
    // The flag goes down before the return, so that being switched off by the pool cannot return
    // it a second time.
    if (std::exchange(m_Alive, false)) {
        ReturnToPool(Moment::Now);
    }
}

void UnitEffectPrefab::Retire() {
    // Must come before the switching off, or WhenDisabled would hand the effect to the pool.
    m_Alive = false;
    SetObjectActive(false);
}

void UnitEffectPrefab::Reset() {
    m_LiveTime = m_Lenght;
    m_OnResetTarget.Raise();
}

void UnitEffectPrefab::WhenEnabled() {
    m_Alive = true;
}

void UnitEffectPrefab::WhenDisabled() {
    if (std::exchange(m_Alive, false)) {
        // If it is enabled again with no time left, its next EveryFrame finishes it.
        m_LiveTime = 0; // In case the pool goes to sleep too, and never takes it.
        ReturnToPool(Moment::NextFrame);
    }
}

void UnitEffectPrefab::EveryFrame() {
    // The frame that uses up the time does not end the effect; the next one does. With 0.02
    // seconds left and a frame of 0.03, the rest is -0.01 and Finish follows a frame later.
    if (m_LiveTime > 0) {
        m_LiveTime -= Time::Delta();
    } else {
        Finish();
    }
}

} // namespace Dorevi
