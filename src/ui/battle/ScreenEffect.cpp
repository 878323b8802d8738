/*
 * Flashes a picture in a given colour by tweening it up to a set alpha and back to clear.
 */
#include "ui/battle/ScreenEffect.h"

#include "framework/visuals/DynamicMaterial.h"

using namespace Engine;

namespace Dorevi {

void ScreenEffect::Describe(Class<ScreenEffect>& type) {
    type.Required("Image", &ScreenEffect::m_Image).Field("MaxAlpha", &ScreenEffect::m_MaxAlpha);
}
ENGINE_CLASS(ScreenEffect, Component);

void ScreenEffect::DoFade(float lenght, Color color) {
    // Two sequences must not drive one picture's colour at once.
    m_Flash.Kill();
    // A lenght of 0.4 gives each half 0.2.
    m_Flash = Tweens::NewSequence(this)
                  .Append(m_Image->DoColor(color.WithAlpha(m_MaxAlpha), lenght / 2, 0))
                  .Append(m_Image->DoColor(color.WithAlpha(0), lenght / 2, 0));
}

} // namespace Dorevi
