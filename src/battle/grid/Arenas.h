#pragma once

#include "battle/grid/Obstacle.h"
#include "framework/assets/Repositories.h"
#include "framework/core/Identity.h"
#include "framework/core/text/TextReference.h"

namespace Dorevi {

/// How the arena of one rank looks.
class ArenaObject final : public Engine::Asset, public virtual Zelkra::IIdentificable {
public:
    static void Describe(Engine::Class<ArenaObject>& type);

    /// Its rank.
    int Id() const override { return m_Id; }
    std::string Name() const { return m_Name.Value(); }

    Engine::Ref<Engine::Sprite> Icon;
    Engine::Ref<Engine::Sprite> MapBackground; ///< Behind its battles.
    int NumberOfObstacles = 0;
    std::vector<ObstacleWithGraphic> Obstacles;

private:
    int m_Id = 0;
    Zelkra::TextReference m_Name;
};

/// The arenas by rank.
class ArenaObjectRepository final : public Zelkra::IdBasedScriptableRepository<Engine::Ref<ArenaObject>> {
public:
    static void Describe(Engine::Class<ArenaObjectRepository>& type);
};

} // namespace Dorevi
