#include "engine/canvas/Showing.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace Engine {

void ShowText(const Ref<Text>& label, const FormatArgument& value) {
    if (label) {
        label->SetText(ToText(value));
    }
}

void ShowSprite(const Ref<Image>& image, const Ref<Sprite>& sprite) {
    if (image) {
        image->SetSprite(sprite);
    }
}

} // namespace Engine
