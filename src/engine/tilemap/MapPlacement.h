#pragma once

#include "engine/scene/Component.h"
#include "engine/tilemap/TiledMap.h"

// Objects that stand where a map says. Its lower left corner lies at the position of the component's object.

namespace Engine {

/// Moves each child to the middle of the map's marker of the same name.
class MarkerPlacer final : public Component {
public:
    static void Describe(Class<MarkerPlacer>& type);

    void CheckContent(std::vector<std::string>& problems) const override;

private:
    void WhenCreated() override;
    const TiledMap::Marker* MarkerOf(const Transform& child) const;

    Ref<TiledMap> m_Map;
};

/// Stands a sprite on every tile of a layer, so that figures can pass before and behind them. Each is a little off its
/// cell's centre and size, in the same way at every load.
class Scenery final : public Component {
public:
    static void Describe(Class<Scenery>& type);

    void CheckContent(std::vector<std::string>& problems) const override;

private:
    void WhenCreated() override;

    Ref<TiledMap> m_Map;
    std::string m_Layer;
    float m_Scatter = 0;    ///< In cells, at most.
    float m_SizeSpread = 0; ///< The share by which one may be larger or smaller.
};

} // namespace Engine
