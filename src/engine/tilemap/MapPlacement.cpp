/*
 * Places child objects by a tile map, once, at creation: one component moves children it already
 * has onto markers, the other makes a new child for each filled cell of a layer. Both work in
 * local positions, with the map's lower left corner at their own object. A name that the map lacks
 * is reported by the content checks.
 */
#include "engine/tilemap/MapPlacement.h"

#include "engine/render/SpriteRenderer.h"

namespace Engine {

void MarkerPlacer::Describe(Class<MarkerPlacer>& type) {
    type.Required("Map", &MarkerPlacer::m_Map);
}
ENGINE_CLASS(MarkerPlacer, Component);

const TiledMap::Marker* MarkerPlacer::MarkerOf(const Transform& child) const {
    return FindIf(m_Map->Markers(), [&](const auto& marker) { return marker.Name == child.GetSceneObject()->Name(); });
}

void MarkerPlacer::WhenCreated() {
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        if (const TiledMap::Marker* marker = MarkerOf(*child)) {
            // The marker's area is counted from the map's lower left corner, so its centre serves
            // as a local position unchanged.
            child->SetLocalPosition({marker->Area.Center(), 0});
        }
    }
}

void MarkerPlacer::CheckContent(std::vector<std::string>& problems) const {
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        if (m_Map && !MarkerOf(*child)) {
            problems.push_back(
                Format("{0} has no marker \"{1}\"", m_Map->AssetName(), child->GetSceneObject()->Name()));
        }
    }
}

void Scenery::Describe(Class<Scenery>& type) {
    type.Required("Map", &Scenery::m_Map)
        .Required("Layer", &Scenery::m_Layer)
        .Field("Scatter", &Scenery::m_Scatter)
        .Field("SizeSpread", &Scenery::m_SizeSpread);
}
ENGINE_CLASS(Scenery, Component);

void Scenery::WhenCreated() {
    // The fixed seed repeats the same numbers at every load. Each filled cell takes three of them,
    // so filling another cell shifts all props after it.
    RandomSource chance(0);
    const auto upTo = [&](float most) { return chance.Range(-most, most); };
    const int width = m_Map->Size().x;
    const std::vector<Tile>& tiles = *m_Map->FindLayer(m_Layer);
    for (int index = 0; index < CountOf(tiles); ++index) {
        if (!tiles[index].Picture) {
            continue;
        }
        // In a map 10 cells wide, index 23 is column 3 of row 2, counted from the bottom. The
        // braces make x draw its number before y.
        const Vector2 place = Vector2(index % width, index / width) + Vector2{upTo(m_Scatter), upTo(m_Scatter)};
        const Ref<SceneObject> prop = SceneObject::Create("Prop", GetTransform());
        prop->GetTransform()->SetLocalPosition({(place + 0.5f) * m_Map->CellSize(), 0});
        prop->GetTransform()->SetLocalScale(1 + upTo(m_SizeSpread));
        const Ref<SpriteRenderer> picture = prop->AddComponent<SpriteRenderer>();
        picture->SetSprite(tiles[index].Picture);
        picture->SetFlipX(tiles[index].FlipX);
    }
}

void Scenery::CheckContent(std::vector<std::string>& problems) const {
    if (m_Map) {
        m_Map->CheckLayer(m_Layer, problems);
    }
}

} // namespace Engine
