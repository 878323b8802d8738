#pragma once

#include "engine/render/Renderer.h"

#include <iosfwd>

namespace Playtest {

/// Adds a frame's count of the pixels filled to those of others.
void AddFill(Engine::FillCount& sum, const Engine::FillCount& frame);

/// Prints what `frames` filled, a frame on average, beside the pixels of the window: the whole, then by program and by
/// part of the views, the most first, each on a line that begins with `indent`.
void PrintFill(std::ostream& out, const Engine::FillCount& filled, int frames, Engine::Vector2Int window,
               std::string_view indent = "  ");

} // namespace Playtest
