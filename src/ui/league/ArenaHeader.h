#pragma once

#include "engine/Engine.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Dorevi {

class ArenaObjectRepository;

/// The island, the name and the number of an arena.
class ArenaHeader final : public Engine::Component {
public:
    static void Describe(Engine::Class<ArenaHeader>& type);

    void SetArena(int id);

private:
    Engine::Ref<Engine::Image> m_ArenaIcon;
    Engine::Ref<Engine::Text> m_ArenaName;
    Engine::Ref<Engine::Text> m_ArenaRank;
    Engine::Ref<ArenaObjectRepository> m_Arenas;
};

} // namespace Dorevi
