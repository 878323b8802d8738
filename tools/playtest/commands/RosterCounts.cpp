/*
 * Registers counts of four kinds of asset under the keys that the check command looks up; since
 * only function pointers are stored, the content is asked when a count is called.
 */
#include "battle/grid/Arenas.h"
#include "battle/spells/HeroSpell.h"
#include "playtest/Registry.h"
#include "profile/cards/UnitDefinition.h"
#include "roster/heroes/Hero.h"

using namespace Dorevi;

namespace Playtest {

namespace {

template <class T>
std::size_t CountAssets() {
    return Engine::Content::All<T>().size();
}

const Added s_Counts(ContentCount{"units", &CountAssets<UnitDefinition>},
                     ContentCount{"spells", &CountAssets<HeroSpell>}, ContentCount{"heroes", &CountAssets<Hero>},
                     ContentCount{"arenas", &CountAssets<ArenaObject>});

} // namespace

} // namespace Playtest
