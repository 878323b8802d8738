/*
 * Tweens and binds the colour of one object's graphic through a wrapper that is filled on first
 * use.
 */
#include "framework/visuals/MonoGraphic.h"

#include "engine/render/Sprite.h"

using namespace Engine;

namespace Zelkra {

void MonoGraphic::Describe(Class<MonoGraphic>& type) {
    type.Method("SetColor", &MonoGraphic::SetColor).Method("SetSprite", &MonoGraphic::SetSprite);
}
ENGINE_CLASS(MonoGraphic, Component);

Tween MonoGraphic::DOColor(Color color, float animationTime) {
    return Tweens::Property(Ref(this), &MonoGraphic::GetColor, &MonoGraphic::SetColor, color, animationTime);
}

// Each step replaces only the alpha of the current colour, so red, green and blue may change
// meanwhile.
Tween MonoGraphic::DOFade(float value, float animationTime) {
    return Tweens::To(
        this, [this] { return Wrapper().GetAlpha(); }, [this](float alpha) { Wrapper().SetAlpha(alpha); }, value,
        animationTime);
}

// Searches again on each call while no graphic is found, so one added later is still picked up.
RendererWrapper& MonoGraphic::Wrapper() {
    if (m_Wrapper.IsEmpty()) {
        m_Wrapper.SetGameObject(GetSceneObject());
    }
    return m_Wrapper;
}

} // namespace Zelkra
