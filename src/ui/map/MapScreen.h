#pragma once

#include "framework/screens/ScreenView.h"

namespace Engine {
class Button;
class ParticleSystem;
class Text;
} // namespace Engine

namespace Zelkra {
class IEventAggregator;
}

namespace Dorevi {

class IBattleProgressService;
class IMapService;
class MapProgress;
class PickupView;
struct ObjectPickupEvent;

/// What lies over the world map. The map shows exactly while this does.
class MapScreen final : public Zelkra::ScreenView, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<MapScreen>& type);

    void Initialize(IDoreviGameContext& context) override;

    /// Loads the map with that id first, unless it is loaded.
    Engine::Task<> ShowMap(int level);
    Engine::Task<> LoadMap(int level);

    void OnQuestClick();
    Engine::Task<> OnMoveToOriginClick();
    /// Resets the map. Its button is there in debug builds only.
    Engine::Task<> UnloadMap();

private:
    using ScreenView::Init;
    void Init(const Zelkra::ScreenParams& initParams) override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    bool HasMap() const;
    void Present();
    void OnObjectPickup(const ObjectPickupEvent& pickup);
    void OnObjectExhausted();
    void OnMapVisbilityChange() { m_Loading->SetActive(false); }
    void OnRecenterClick();
    void OnPlayerRecenter();
    void OnProgressRewardClick(int index);
    /// The point of the canvas that lies over that point of the map.
    Engine::Vector3 OverMap(Engine::Vector3 worldPosition) const;

    Engine::Ref<PickupView> m_PickupVIew;
    Engine::Ref<Engine::Button> m_RecenterButton;
    Engine::Ref<MapProgress> m_MapProgress;
    float m_PickupYOffset = 150; ///< Reference pixels by which a pickup starts to the right, and then rises.
    float m_PickupDuration = 1;
    Engine::Ref<Engine::SceneObject> m_Loading;
    Engine::Ref<Engine::ParticleSystem> m_PortalEffect;
    Engine::Ref<Engine::Text> m_MapName;
    Engine::Ref<Engine::Button> m_ResetButton;
    Engine::Ref<Engine::Button> m_QuestButton; ///< Hidden in arena 0, which has no quests.

    Engine::Ref<IMapService> m_MapService;
    Engine::Ref<IBattleProgressService> m_BattleProgressService;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
};

} // namespace Dorevi
