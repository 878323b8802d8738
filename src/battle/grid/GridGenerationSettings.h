#pragma once

#include "engine/Engine.h"

namespace Dorevi {

/// The size of a generated grid.
class GridGenerationSettings final : public Engine::Asset {
public:
    static void Describe(Engine::Class<GridGenerationSettings>& type);

    /// In rows.
    int Height() const { return m_Height; }
    /// In columns.
    int Width() const { return m_Width; }

private:
    int m_Height = 0;
    int m_Width = 0;
};

} // namespace Dorevi
