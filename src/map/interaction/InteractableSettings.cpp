/*
 * Binds the members of the settings types to the names under which an author's data gives them.
 * Each Describe receives the Class of its own type and adds entries to it: Required for what a
 * record cannot do without, Field for the rest. The record structs are plain values inside the
 * lists of MapInteractablesSettings, so just the Asset types are registered with ENGINE_CLASS.
 */
#include "map/interaction/InteractableSettings.h"

#include "economy/chests/DoreviRewardChest.h"
#include "engine/render/Sprite.h"
#include "map/interaction/InteractableObject.h"
#include "map/interaction/PickableItems.h"
#include "profile/cards/UnitDefinition.h"

using namespace Engine;

namespace Dorevi {

void InteractableObjectType::Describe(Class<InteractableObjectType>& type) {
    type.Required("Graphic", &InteractableObjectType::Graphic);
}
ENGINE_CLASS(InteractableObjectType, Asset);

void ResourceInteractableSettings::Describe(Class<ResourceInteractableSettings>& type) {
    // Id sits in the base struct, which has no Describe of its own, so each record type has to
    // list it here through the base's member.
    type.Required("Id", &BaseInteractableSettings::Id)
        .Required("Type", &ResourceInteractableSettings::Type)
        .Field("Value", &ResourceInteractableSettings::Value)
        .Field("Description", &ResourceInteractableSettings::Description);
}

void ChestInteractableSettings::Describe(Class<ChestInteractableSettings>& type) {
    type.Required("Id", &BaseInteractableSettings::Id).Required("Chest", &ChestInteractableSettings::Chest);
}

void BattleInteractableSettings::Describe(Class<BattleInteractableSettings>& type) {
    // Only Id and Unit must be given. A record with just these stays at Level 1, SlotsCount 1,
    // Power 0 and an empty Description.
    type.Required("Id", &BaseInteractableSettings::Id)
        .Required("Unit", &BattleInteractableSettings::Unit)
        .Field("Level", &BattleInteractableSettings::Level)
        .Field("SlotsCount", &BattleInteractableSettings::SlotsCount)
        .Field("Power", &BattleInteractableSettings::Power)
        .Field("Description", &BattleInteractableSettings::Description);
}

void MapInteractablesSettings::Describe(Class<MapInteractablesSettings>& type) {
    type.Field("Resources", &MapInteractablesSettings::Resources)
        .Field("Chests", &MapInteractablesSettings::Chests)
        .Field("Battles", &MapInteractablesSettings::Battles);
}
ENGINE_CLASS(MapInteractablesSettings, Asset);

void MapInteractablesPrefabSettings::Describe(Class<MapInteractablesPrefabSettings>& type) {
    type.Field("ResourcePrefab", &MapInteractablesPrefabSettings::ResourcePrefab)
        .Field("ChestPrefab", &MapInteractablesPrefabSettings::ChestPrefab)
        .Field("BattlePrefab", &MapInteractablesPrefabSettings::BattlePrefab);
}
ENGINE_CLASS(MapInteractablesPrefabSettings, Asset);

} // namespace Dorevi
