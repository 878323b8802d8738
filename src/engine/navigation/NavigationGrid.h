#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Tilemap;

/// Closes the cell in which it stands for as long as it exists, also while its object is switched off.
class NavigationObstacle final : public Component {};

/// Finds ways over the cells of a tilemap that hold a tile, around the obstacles below its own object.
class NavigationGrid final : public Component {
public:
    static void Describe(Class<NavigationGrid>& type);

    /// The corners of a way, beginning with `from`. It ends at `to`, or else in the middle of the nearest cell that can
    /// be reached. It never passes between two closed cells that touch at a corner.
    std::vector<Vector3> FindPath(Vector3 from, Vector3 to) const;

    void CheckContent(std::vector<std::string>& problems) const override;

private:
    Ref<Tilemap> m_Walkable;
    float m_Clearance = 0.3f; ///< In cells, that a short cut keeps from closed ones.
};

} // namespace Engine
