/*
 * Declares a panel that keeps references to its parts but not to the creature, so it must be given
 * the details again when the stats change.
 */
#pragma once

#include "engine/Engine.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Dorevi {

// Forward declarations are enough, as these types appear here only behind a Ref or a reference.
class IUnitTemplate;
class UnitStatsPanel;
struct UnitStats;

/// A creature's name, picture, type and stats.
class UnitDetailsPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<UnitDetailsPanel>& type);

    void SetUnitDetails(const IUnitTemplate& unitTemplate, const UnitStats& currentStats);
    const Engine::Ref<Engine::Image>& IconImage() const { return m_IconImage; }
    const Engine::Ref<UnitStatsPanel>& StatsPanel() const { return m_StatsPanel; }

private:
    Engine::Ref<Engine::Text> m_NameText;
    Engine::Ref<Engine::Image> m_IconImage;
    Engine::Ref<Engine::Image> m_TypeIcon;
    Engine::Ref<UnitStatsPanel> m_StatsPanel;
};

} // namespace Dorevi
