/*
 * Swaps the sprites of additional images while the button is pressed and puts the former ones back
 * on release or when it is disabled. Show does both, pairing sprites and images by index.
 */
#include "framework/components/input/MultiImageButton.h"

#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"

using namespace Engine;

namespace Zelkra {

void MultiImageButton::Describe(Class<MultiImageButton>& type) {
    type.Field("AditionalGraphics", &MultiImageButton::m_AditionalGraphics)
        .Field("PressedSwitchSprites", &MultiImageButton::m_PressedSwitchSprites);
}
ENGINE_CLASS(MultiImageButton, Button);

void MultiImageButton::CheckContent(std::vector<std::string>& problems) const {
    Button::CheckContent(problems);
    if (m_PressedSwitchSprites.size() != m_AditionalGraphics.size()) {
        problems.emplace_back("PressedSwitchSprites needs one sprite for each of AditionalGraphics.");
    }
}

void MultiImageButton::OnPointerDown(const PointerEvent& pointer) {
    Button::OnPointerDown(pointer);
    // The base class decides whether the press counts.
    if (!IsPressed()) {
        return;
    }
    // Taken once, before Show replaces the sprites; later the pressed ones could be mistaken for
    // the originals.
    if (m_BaseSprites.empty()) {
        for (const Ref<Image>& image : m_AditionalGraphics) {
            m_BaseSprites.push_back(image->GetSprite());
        }
    }
    Show(m_PressedSwitchSprites);
}

void MultiImageButton::OnPointerUp(const PointerEvent& pointer) {
    Button::OnPointerUp(pointer);
    // Before the first counted press this list is empty, and nothing changes.
    Show(m_BaseSprites);
}

void MultiImageButton::WhenDisabled() {
    // Asked before the base class handles the disabling, which may end the press.
    if (IsPressed()) {
        Show(m_BaseSprites);
    }
    Button::WhenDisabled();
}

void MultiImageButton::Show(const std::vector<Ref<Sprite>>& sprites) {
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        m_AditionalGraphics.at(index)->SetSprite(sprites[index]);
    }
}

} // namespace Zelkra
