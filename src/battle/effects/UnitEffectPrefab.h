#pragma once

#include "engine/Engine.h"
#include "framework/core/Identity.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Dorevi {

/// Something that flashes up in a battle, and goes back to its pool when its time is over.
class UnitEffectPrefab : public Engine::Component, public virtual Zelkra::IIdentificable {
public:
    static void Describe(Engine::Class<UnitEffectPrefab>& type);

    /// Shows a pooled copy of this prefab under `parent`.
    Engine::Ref<UnitEffectPrefab> ShowUnder(Engine::Ref<Engine::Transform> parent);

    /// The pool's key.
    int Id() const override { return m_Id; }
    void SetId(int id) override { m_Id = id; }
    /// How long it lives, in seconds of battle time.
    float Lenght() const { return m_Lenght; }
    /// How long the action that showed it pauses for it.
    virtual float WaitTime() const { return m_WaitTime; }

    /// For an effect that shows an icon.
    void SetSprite(Engine::Ref<Engine::Sprite> icon);
    /// Ends it now.
    void Finish();
    /// Switches it off without handing it to the shared pool, for a caller that keeps it.
    void Retire();
    /// Makes it ready for its next use.
    virtual void Reset();

protected:
    enum class Moment { Now, NextFrame };

    void WhenEnabled() override;
    void WhenDisabled() override;
    virtual Engine::Ref<UnitEffectPrefab> TakeFromPool(Engine::Ref<Engine::Transform> parent);
    virtual void ReturnToPool(Moment moment);
    /// The pool is gone when the whole scene is being destroyed.
    template <class Pool, class Effect>
    static void ReturnTo(const Engine::Ref<Pool>& pool, Effect* effect, Moment moment) {
        if (pool && moment == Moment::Now) {
            pool->Release(effect);
        } else if (pool) {
            pool->ReleaseInactive(effect);
        }
    }
    void SetLiveTime(float seconds) { m_LiveTime = seconds; }

private:
    void EveryFrame() override;

    Engine::DataEvent<> m_OnResetTarget;
    int m_Id = 0;
    float m_Lenght = 0;
    float m_WaitTime = 0;
    Engine::Ref<Engine::Image> m_ImageHolder;
    float m_LiveTime = 0; ///< What is left of its life.
    bool m_Alive = false; ///< In use: it has yet to go back to its pool.
};

} // namespace Dorevi
