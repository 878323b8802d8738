#pragma once

#include "engine/Engine.h"
#include "framework/core/Services.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Dorevi {

/// The picture that fills the screen behind the battlefield and all views.
class IGameBackgroundService : public virtual Zelkra::IService {
public:
    virtual void SetBackground(Engine::Ref<Engine::Sprite> sprite) = 0;
    virtual void SetBackground(Engine::Ref<Engine::Sprite> sprite, Engine::Color color) = 0;
    /// Back to the default picture; the tint stays.
    virtual void Reset() = 0;
};

/// Without a picture it draws nothing, so that the map's camera shows through.
class GameBackgroundService final : public Engine::Component, public virtual IGameBackgroundService {
public:
    static void Describe(Engine::Class<GameBackgroundService>& type);

    void SetBackground(Engine::Ref<Engine::Sprite> sprite) override;
    void SetBackground(Engine::Ref<Engine::Sprite> sprite, Engine::Color color) override;
    void Reset() override { SetBackground(m_DefaultBackground); }

private:
    Engine::Ref<Engine::Sprite> m_DefaultBackground;
    Engine::Ref<Engine::Image> m_Background;
};

} // namespace Dorevi
