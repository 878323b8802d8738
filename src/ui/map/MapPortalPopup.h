/*
 * Declares the popup in which a gate's destination is picked, along with its panel and the entries
 * in it. Each entry keeps a copy of its MapInstance and raises it on a click, the panel forwards
 * that, and the popup decides whether it counts. Initialize has to run before WithNewMap, since it
 * fetches the map service and connects the panel's event.
 */
#pragma once

#include "framework/components/Panels.h"
#include "framework/screens/BasePopupScreen.h"
#include "map/IMapService.h"

namespace Engine {
class Button;
class ScrollView;
class Text;
} // namespace Engine

namespace Zelkra {
class IEventAggregator;
}

namespace Dorevi {

/// One map that a gate can lead to.
class MapInstanceDetail final : public Engine::Component, public virtual Zelkra::IIdentificable {
public:
    static void Describe(Engine::Class<MapInstanceDetail>& type);

    // Follows the map last given to SetMapInstance, so it changes when an entry is reused.
    int Id() const override { return m_Map.MapId; }
    void SetMapInstance(MapInstance map);
    /// In per cent.
    float GetProgress() const { return m_Map.Progress() * 100; }
    // Raises the event without looking at IsPlayable. MapPortalPopup::OnMapClick makes that check.
    void Click() { OnMapClick.Raise(m_Map); }

    Engine::Event<MapInstance> OnMapClick;

private:
    using Parts = std::vector<Engine::Ref<Engine::SceneObject>>;

    void ResetUnlock();
    void SetLocked(bool locked);
    void SetSelected(bool selected) { m_SelectedObject->SetActive(selected); }
    void SetNew(bool isNew);
    void SetCompleted(bool completed);

    Engine::Ref<Engine::Image> m_Graphic;
    Engine::Ref<Engine::Text> m_NameLabel;
    Engine::Ref<Engine::Text> m_PercentageLabel;
    Engine::Ref<Engine::SceneObject> m_LockedObject;
    Engine::Ref<Engine::SceneObject> m_SelectedObject;
    // Active only at a progress of 100 per cent or more.
    Parts m_CompletedOverlay;
    Parts m_HideOnSet; ///< What `OnNewMap` shows.
    Engine::DataEvent<> m_OnNewMap;

    // The entry's own copy, which Id, GetProgress and Click all read.
    MapInstance m_Map;
};

class MapInstancePanel final : public Zelkra::GenericRecyclablePrefabPanel<MapInstance, MapInstanceDetail> {
public:
    static void Describe(Engine::Class<MapInstancePanel>& type) { type.Include<GenericRecyclablePrefabPanel>(); }

    Engine::Event<MapInstance> OnMapClick;

private:
    void SetupPrefab(const MapInstance& map, MapInstanceDetail& entry) override;
    // For an entry that is already set up: it replaces the map and adds no subscription.
    void UpdatePrefab(const MapInstance& map, MapInstanceDetail& entry) override { entry.SetMapInstance(map); }
};

/// The choice of where a gate leads.
class MapPortalPopup final : public Zelkra::BasePopupScreen, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<MapPortalPopup>& type);

    void Initialize(IDoreviGameContext& context) override;
    /// Lists the maps, with that one open even if it has never been visited.
    MapPortalPopup& WithNewMap(int mapId);

private:
    void OnMapClick(MapInstance map);

    Engine::Ref<MapInstancePanel> m_MapsPanel;
    Engine::Ref<Engine::ScrollView> m_MapsScroller;

    Engine::Ref<IMapService> m_MapService;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
    // False until WithNewMap has filled the list, and again after one accepted click.
    bool m_Clickable = false;
};

} // namespace Dorevi
