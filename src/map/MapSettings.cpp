/*
 * Describes the map assets to the engine, tying each text key to a member, and finds a map's
 * settings by id. The keys are separate from the C++ names, as "Id" for m_Id shows, so a member
 * can be renamed freely while its key stays the same.
 */
#include "map/MapSettings.h"

#include "economy/chests/DoreviRewardChest.h"
#include "engine/render/Sprite.h"

using namespace Engine;

namespace Dorevi {

void ProgressReward::Describe(Class<ProgressReward>& type) {
    type.Required("Portion", &ProgressReward::Portion).Required("RewardChest", &ProgressReward::RewardChest);
}

void ProgressRewardsSettings::Describe(Class<ProgressRewardsSettings>& type) {
    type.Field("Rewards", &ProgressRewardsSettings::Rewards);
}
ENGINE_CLASS(ProgressRewardsSettings, Asset);

void AdditionalSettings::Describe(Class<AdditionalSettings>& type) {
    type.Field("VIP_Id", &AdditionalSettings::VIP_Id);
}

void MapSettings::Describe(Class<MapSettings>& type) {
    type.Required("Id", &MapSettings::m_Id)
        .Field("SceneName", &MapSettings::SceneName)
        .Required("Name", &MapSettings::m_Name)
        .Field("Graphic", &MapSettings::Graphic)
        .Required("ProgressRewards", &MapSettings::ProgressRewards)
        .Field("AdditionalSettings", &MapSettings::AdditionalSettings);
}
ENGINE_CLASS(MapSettings, Asset);

void MapCollectionSettings::Describe(Class<MapCollectionSettings>& type) {
    type.Required("Maps", &MapCollectionSettings::Maps);
}
ENGINE_CLASS(MapCollectionSettings, Asset);

Ref<MapSettings> MapCollectionSettings::Get(int mapId) const {
    // Matches the id and not the position: a map with id 7 at the front is found by 7. Entries are
    // dereferenced unchecked, so Maps must hold no null.
    const Ref<MapSettings>* found = FindIf(Maps, [&](const Ref<MapSettings>& map) { return map->Id() == mapId; });
    return found ? *found : throw ArgumentError(Format("No map has the id {0}.", mapId));
}

void MapsSettings::Describe(Class<MapsSettings>& type) {
    type.Field("SceneNameFormat", &MapsSettings::SceneNameFormat);
}
ENGINE_CLASS(MapsSettings, Asset);

} // namespace Dorevi
