#include "engine/canvas/Showing.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"

namespace Engine {

void ShowText(const Ref<Text>& label, const FormatArgument& value) {
    if (label) {
        // A number as the player's language writes it ("12.000" in German); a text as it is.
        label->SetText(Localization::Number(value));
    }
}

void ShowSprite(const Ref<Image>& image, const Ref<Sprite>& sprite) {
    if (image) {
        image->SetSprite(sprite);
    }
}

} // namespace Engine
