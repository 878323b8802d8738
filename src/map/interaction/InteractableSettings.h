/*
 * Groups the data of a map's objects by kind in one asset, and names the prefab for each kind in
 * another. The record types share just an Id, and each has its own vector of values, so no code
 * has to tell them apart through the base. Assets are referred to by Ref to forward-declared
 * classes, whose headers the source file includes.
 */
#pragma once

#include "engine/Engine.h"

// Records from which an author's tool can fill map objects. The running game does not read them.

namespace Engine {
class Sprite;
}

namespace Dorevi {

class DoreviRewardChest;
class MapInteractableObject;
class PickableItemType;
class UnitDefinition;

/// A kind of object, by its picture.
class InteractableObjectType final : public Engine::Asset {
public:
    static void Describe(Engine::Class<InteractableObjectType>& type);

    Engine::Ref<Engine::Sprite> Graphic;
};

struct BaseInteractableSettings {
    int Id = 0; ///< That of the object on the map.
};

struct ResourceInteractableSettings : BaseInteractableSettings {
    static void Describe(Engine::Class<ResourceInteractableSettings>& type);

    Engine::Ref<PickableItemType> Type;
    // Becomes the count of the pile's single item in PickupInteractionBehaviour::LoadFrom: a Value
    // of 50 gives one item of Type with count 50.
    int Value = 0;
    std::string Description;
};

struct ChestInteractableSettings : BaseInteractableSettings {
    static void Describe(Engine::Class<ChestInteractableSettings>& type);

    // Handed to OpenChestBehaviour::LoadFrom, which keeps it as the chest to open.
    Engine::Ref<DoreviRewardChest> Chest;
};

struct BattleInteractableSettings : BaseInteractableSettings {
    static void Describe(Engine::Class<BattleInteractableSettings>& type);

    Engine::Ref<UnitDefinition> Unit;
    int Level = 1;
    int SlotsCount = 1;
    float Power = 0;
    std::string Description;
};

class MapInteractablesSettings final : public Engine::Asset {
public:
    static void Describe(Engine::Class<MapInteractablesSettings>& type);

    std::vector<ResourceInteractableSettings> Resources;
    std::vector<ChestInteractableSettings> Chests;
    std::vector<BattleInteractableSettings> Battles;
};

class MapInteractablesPrefabSettings final : public Engine::Asset {
public:
    static void Describe(Engine::Class<MapInteractablesPrefabSettings>& type);

    Engine::Ref<MapInteractableObject> ResourcePrefab;
    Engine::Ref<MapInteractableObject> ChestPrefab;
    Engine::Ref<MapInteractableObject> BattlePrefab;
};

} // namespace Dorevi
