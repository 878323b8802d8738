// A screen far busier than any of the game's: 500 images and 100 labels, interleaved.

#include "engine/canvas/Text.h"
#include "engine/render/Renderer.h"
#include "playtest/Stage.h"

using namespace Engine;

namespace Playtest {
namespace {

constexpr int s_Tiles = 100;

constexpr std::string_view s_Grid = R"(
rect: {anchor: stretch}
GridLayout: {CellSize: [184, 100], Spacing: [6, 6]}
)";

constexpr std::string_view s_Tile = R"(
rect: {}
Image: {Sprite: skin/panel}
children:
  Well: {rect: {anchor: left, pos: [8, 0], size: [70, 70]}, Image: {Sprite: skin/well}}
  Icon: {rect: {anchor: left, pos: [12, 0], size: [62, 62]}, Image: {Sprite: icons/gold}}
  Plate: {rect: {anchor: right, pos: [-8, 0], size: [96, 64]}, Image: {Sprite: skin/button-green}}
  Label: {rect: {anchor: right, pos: [-8, 0], size: [96, 64]}, Text: {Text: "12480", Size: 28}}
  Chest: {rect: {anchor: top-right, size: [36, 36]}, Image: {Sprite: icons/gem}}
)";

void ExpectStillPicture(Game& game) {
    const Renderer& renderer = *Runtime::Find<Renderer>();
    game.Step(2);
    const std::int64_t drawn = renderer.FramesDrawn();
    game.Step(10);
    if (renderer.FramesDrawn() != drawn) {
        throw Error("An unchanged frame was drawn again.");
    }
}

std::vector<Tween> s_Motion;

void Open(Game& game) {
    Content::AddFile("prefabs/bench/Grid.yaml", s_Grid);
    Content::AddFile("prefabs/bench/Tile.yaml", s_Tile);
    const Ref<SceneObject> grid = Show(game, "bench/Grid");
    for (int count = 0; count < s_Tiles; ++count) {
        Instantiate(Content::Get<SceneObject>("bench/Tile"), grid->GetTransform());
    }
    ExpectStillPicture(game);

    // Everything moves, as when a screen slides in, and a number counts up.
    constexpr float seconds = 60;
    const Ref<Text> counter = grid->GetComponentInChildren<Text>();
    s_Motion = {
        Tweens::AnchoredMove(grid->GetRect(), {20, 0}, seconds),
        Tweens::Between(counter, 0, 99'999, seconds, [counter](int number) { counter->SetText(ToText(number)); })};
}

/// The slide and the count end where they are, and the screen rests.
void Stop(Game&) {
    for (const Tween& tween : std::exchange(s_Motion, {})) {
        tween.Kill();
    }
}

const Added s_Scene(BenchScene{"500 images and 100 labels", Open, Stop});

} // namespace
} // namespace Playtest
