#pragma once

#include "engine/core/Format.h"
#include "engine/core/Ref.h"

// For the elements of a view that its prefab may leave out: each does nothing to an empty reference.

namespace Engine {

class Image;
class Sprite;
class Text;

/// A number is written as the player's language writes it.
void ShowText(const Ref<Text>& label, const FormatArgument& value);
void ShowSprite(const Ref<Image>& image, const Ref<Sprite>& sprite);

} // namespace Engine
