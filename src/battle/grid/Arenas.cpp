/*
 * Describes the data of an arena, its looks and its obstacles, and registers the arena asset and
 * the repository that holds the arenas.
 */
#include "battle/grid/Arenas.h"

#include "engine/render/Sprite.h"

using namespace Engine;

namespace Dorevi {

void ArenaObject::Describe(Class<ArenaObject>& type) {
    type.Field("Id", &ArenaObject::m_Id)
        .Field("Name", &ArenaObject::m_Name)
        .Required("Icon", &ArenaObject::Icon)
        .Required("MapBackground", &ArenaObject::MapBackground)
        .Field("NumberOfObstacles", &ArenaObject::NumberOfObstacles)
        .Field("Obstacles", &ArenaObject::Obstacles);
}
ENGINE_CLASS(ArenaObject, Asset);

void ArenaObjectRepository::Describe(Class<ArenaObjectRepository>& type) {
    // The repository adds no fields, so the description of its base class is all it needs.
    type.Include<IdBasedScriptableRepository>();
}
ENGINE_CLASS(ArenaObjectRepository, Asset);

} // namespace Dorevi
