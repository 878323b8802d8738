/*
 * Passes colour and sprite calls on to a wrapper for the object's graphic, and offers tweens of
 * that colour and its alpha.
 */
#pragma once

#include "framework/visuals/RendererWrapper.h"

namespace Zelkra {

/// The colour and sprite of whichever graphic its object has.
class MonoGraphic final : public Engine::Component {
public:
    static void Describe(Engine::Class<MonoGraphic>& type);

    Engine::Color GetColor() { return Wrapper().GetColor(); }
    void SetColor(Engine::Color color) { Wrapper().SetColor(color); }
    Engine::Ref<Engine::Sprite> GetSprite() { return Wrapper().GetSprite(); }
    void SetSprite(Engine::Ref<Engine::Sprite> sprite) { Wrapper().SetSprite(std::move(sprite)); }

    Engine::Tween DOColor(Engine::Color color, float animationTime);
    Engine::Tween DOFade(float value, float animationTime);

private:
    // Go through this rather than `m_Wrapper`, which is unbound until the first call.
    RendererWrapper& Wrapper();

    RendererWrapper m_Wrapper;
};

} // namespace Zelkra
