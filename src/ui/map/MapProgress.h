#pragma once

#include "engine/Engine.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Dorevi {

class AnchorFiller;
struct MapInstance;
struct ProgressReward;

/// A chest on the progress bar.
class ProgressRewardCheckpoint final : public Engine::Component {
public:
    static void Describe(Engine::Class<ProgressRewardCheckpoint>& type);

    void Setup(int index, Engine::Ref<Engine::Sprite> graphic, float progressNeeded);
    void SetReached(bool reached) { m_ShowOnReach->SetActive(reached); }
    /// After `SetReached`: a claimed reward calls for no attention.
    void SetClaimed(bool claimed);
    void Click() { OnClick.Raise(m_Index); }

    Engine::Event<int> OnClick;

private:
    Engine::Ref<Engine::Image> m_Graphic;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::SceneObject> m_ShowOnReach;
    Engine::Ref<Engine::Transform> m_Root;
    int m_Index = 0;
};

/// How much of a map is cleared. Checkpoints for which the map has no reward are hidden.
class MapProgress final : public Engine::Component {
public:
    static void Describe(Engine::Class<MapProgress>& type);

    void Setup(const MapInstance& map);
    void SetFill(const MapInstance& map, bool animate);

    /// With the reward's position, whether or not it can be claimed.
    Engine::Event<int> OnProgressRewardClick;

private:
    void WhenStarted() override;
    static Engine::Ref<Engine::Sprite> GetGraphic(const MapInstance& map, int index, const ProgressReward& reward);
    void RefreshCheckpointsReached(const MapInstance& map);

    Engine::Ref<AnchorFiller> m_ProgressFill;
    Engine::Ref<Engine::Text> m_ProgressPercentage;
    std::vector<Engine::Ref<ProgressRewardCheckpoint>> m_CheckpointRewards;
};

} // namespace Dorevi
