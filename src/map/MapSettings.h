#pragma once

#include "framework/core/Identity.h"
#include "framework/core/text/TextReference.h"

namespace Engine {
class Sprite;
}

namespace Dorevi {

class DoreviRewardChest;

/// A chest for having cleared a share of a map.
struct ProgressReward {
    static void Describe(Engine::Class<ProgressReward>& type);

    float Portion = 0; ///< From 0 to 1.
    Engine::Ref<DoreviRewardChest> RewardChest;
};

class ProgressRewardsSettings final : public Engine::Asset {
public:
    static void Describe(Engine::Class<ProgressRewardsSettings>& type);

    std::vector<ProgressReward> Rewards; ///< Saves hold the positions of those that were claimed.
};

struct AdditionalSettings {
    static void Describe(Engine::Class<AdditionalSettings>& type);

    int VIP_Id = 0; ///< The object whose use analytics reports.
};

class MapSettings final : public Engine::Asset, public virtual Zelkra::IIdentificable {
public:
    static void Describe(Engine::Class<MapSettings>& type);

    int Id() const override { return m_Id; }
    void SetId(int id) override { m_Id = id; }
    std::string Name() const { return m_Name.Value(); }

    std::string SceneName = "Map_{0}";   ///< Taken as it stands.
    Engine::Ref<Engine::Sprite> Graphic; ///< For lists of maps.
    Engine::Ref<ProgressRewardsSettings> ProgressRewards;
    Dorevi::AdditionalSettings AdditionalSettings;

private:
    int m_Id = 0;
    Zelkra::TextReference m_Name;
};

class MapCollectionSettings final : public Engine::Asset {
public:
    static void Describe(Engine::Class<MapCollectionSettings>& type);

    /// Throws if no map has that id.
    Engine::Ref<MapSettings> Get(int mapId) const;

    std::vector<Engine::Ref<MapSettings>> Maps; ///< By rank, from 1.
};

/// How map authors name their scenes.
class MapsSettings final : public Engine::Asset {
public:
    static void Describe(Engine::Class<MapsSettings>& type);

    std::string SceneNameFormat = "Map_{0}";
};

} // namespace Dorevi
