#include "ui/common/GameBackgroundService.h"

#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"

using namespace Engine;

namespace Dorevi {

// Draws one background image, which is switched off while it has no sprite; the overload with a
// colour sets the picture first and then the tint.
void GameBackgroundService::Describe(Class<GameBackgroundService>& type) {
    type.Field("DefaultBackground", &GameBackgroundService::m_DefaultBackground)
        .Required("Background", &GameBackgroundService::m_Background);
}
ENGINE_CLASS(GameBackgroundService, Component);

void GameBackgroundService::SetBackground(Ref<Sprite> sprite) {
    // Tested before the next line moves the sprite away, after which the parameter can no longer
    // tell.
    m_Background->SetEnabled(static_cast<bool>(sprite));
    m_Background->SetSprite(std::move(sprite));
}

void GameBackgroundService::SetBackground(Ref<Sprite> sprite, Color color) {
    SetBackground(std::move(sprite));
    m_Background->SetColor(color);
}

} // namespace Dorevi
