#pragma once

#include "engine/scene/RectTransform.h"

namespace Engine {

/// Places an object as its `rect` or `transform` key says; see docs/content.md.
void Place(SceneObject& object, const Value& placement, Reader& reader);
void FillParent(RectTransform& rect);

} // namespace Engine
