#include "battle/brains/DoreviHumanPlayerBrain.h"
#include "engine/canvas/Image.h"
#include "playtest/Script.h"
#include "playtest/battles/Battlefield.h"
#include "playtest/battles/Matchmaker.h"
#include "profile/progress/Arenas.h"

using namespace Dorevi;
using namespace Engine;

namespace Playtest {

namespace {

/// What the interface would otherwise supply.
constexpr const char* Scenery = R"(
tag: MainCamera
Camera: {OrthographicSize: 540}
children:
  Backdrop:
    rect: {size: [1920, 1080]}
    Canvas: {Mode: World, SortingOrder: -20}
    Image: {}
)";

struct Fight {
    std::shared_ptr<Battlefield> Field;
    Matchmaker Matches;
};
Global<Fight> s_Fight;

void StartFight(Game& game, const Arguments& arguments) {
    s_Fight->Field = std::make_shared<Battlefield>(game);
    const Match match = s_Fight->Matches.Create(RoundToInt(arguments.Number(0)));
    Content::AddFile("prefabs/playtest/Scenery.yaml", Scenery);
    const Ref<SceneObject> scenery = Instantiate(Content::Get<SceneObject>("playtest/Scenery"));
    scenery->GetComponentInChildren<Image>()->SetSprite(match.Arena->MapBackground);

    s_Fight->Field->Machine()->SetupCombat(match.Sides, match.Arena);
    s_Fight->Field->Machine()->ReplacePlayer(std::make_shared<DoreviHumanPlayerBrain>(), 0);
    s_Fight->Field->Machine()->StartGame();
}

const Added s_Step(Step{"fight", "N", StartFight, true});

} // namespace

} // namespace Playtest
