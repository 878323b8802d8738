/*
 * Declares a component that hands itself out through Instance when it is created, and keeps the
 * running flash so that the next one can stop it.
 */
#pragma once

#include "battle/effects/IScreenEffect.h"
#include "engine/Engine.h"

namespace Zelkra {
class DynamicMaterial;
}

namespace Dorevi {

/// A flash of colour over the whole screen.
class ScreenEffect final : public Engine::Component, public virtual IScreenEffect {
public:
    static void Describe(Engine::Class<ScreenEffect>& type);

    const Engine::Ref<Zelkra::DynamicMaterial>& Image() const { return m_Image; }
    void DoFade(float lenght, Engine::Color color) override;

private:
    void WhenCreated() override { *Instance = this; }

    Engine::Ref<Zelkra::DynamicMaterial> m_Image;
    // At the default of 0 a flash stays fully clear.
    float m_MaxAlpha = 0;
    Engine::Tween m_Flash;
};

} // namespace Dorevi
