/*
 * Fills a small header from one arena: the id picks the arena object out of the repository, which
 * gives the icon and the name, and the id itself is printed as the number.
 */
#include "ui/league/ArenaHeader.h"

#include "battle/grid/Arenas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

using namespace Engine;

namespace Dorevi {

void ArenaHeader::Describe(Class<ArenaHeader>& type) {
    type.Required("ArenaIcon", &ArenaHeader::m_ArenaIcon)
        .Required("ArenaName", &ArenaHeader::m_ArenaName)
        .Required("ArenaRank", &ArenaHeader::m_ArenaRank)
        .Required("Arenas", &ArenaHeader::m_Arenas);
}
ENGINE_CLASS(ArenaHeader, Component);

void ArenaHeader::SetArena(int id) {
    // The result is dereferenced at once, so the id must belong to an arena in the repository.
    const ArenaObject& arena = *m_Arenas->GetObject(id);
    m_ArenaIcon->SetSprite(arena.Icon);
    m_ArenaName->SetText(arena.Name());
    m_ArenaRank->SetText(std::to_string(id));
}

} // namespace Dorevi
