/*
 * Brings a prefab or a scene into the running game for a script, or for other code through Show.
 * Both ways run a frame after the new objects are in, so that whatever comes next meets them
 * settled. A prefab is instantiated first, under a shared canvas if it needs one, and a camera is
 * added only if there is still none.
 */
#include "playtest/Stage.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"

using namespace Engine;

namespace Playtest {

namespace {

void AddCamera() {
    constexpr Color page{0.165f, 0.141f, 0.322f};
    const Ref<SceneObject> object = SceneObject::Create("StageCamera");
    object->SetTag(Camera::MainTag);
    object->GetTransform()->SetLocalPosition({0, 0, -10});
    object->AddComponent<Camera>()->SetBackground(page);
}

Ref<Transform> StageCanvas() {
    constexpr int overAll = 10'000;
    // A stage left by an earlier call is used again, so that prefabs shown one after another share
    // one canvas.
    if (const std::vector<Ref<SceneObject>> found = ObjectsAt("Stage"); !found.empty()) {
        return found.front()->GetTransform();
    }
    const Ref<SceneObject> object = SceneObject::CreateRect("Stage");
    object->AddComponent<Canvas>()->SetSortingOrder(overAll);
    return object->GetTransform();
}

void ShowStep(Game& game, const Arguments& arguments) {
    const Ref<SceneObject> shown = Show(game, arguments.Word(0));
    if (arguments.Count() > 1) {
        const Ref<Transform>& placed = shown->GetTransform();
        placed->SetPosition(ScreenToWorld(*placed, {arguments.Number(1), arguments.Number(2)}));
    }
}

void LoadStep(Game& game, const Arguments& arguments) {
    // Just the exact word keeps the scenes that are there; any other second argument loads like
    // none.
    const bool beside = arguments.Count() > 1 && arguments.Word(1) == "beside";
    const SceneLoad load = Scenes::Load(arguments.Word(0), beside ? LoadMode::Additive : LoadMode::Single);
    (void)game.RunUntil([&] { return load.Loaded.IsDone(); }, Game::LongestWait);
    load.Loaded.Result();
    game.Step();
}

const Added s_Steps(Step{"show", "PREFAB [X Y]", ShowStep, true}, Step{"load", "SCENE [beside]", LoadStep, true});

} // namespace

Ref<SceneObject> Show(Game& game, std::string_view prefab) {
    const Ref<SceneObject> original = Content::Get<SceneObject>(prefab);
    // A prefab with a rectangle and a canvas of its own keeps to that one and gets no parent.
    const bool needsCanvas = original->GetRect() && !original->GetComponent<Canvas>();
    const Ref<SceneObject> shown = Instantiate(original, needsCanvas ? StageCanvas() : nullptr);
    shown->SetActive(true);
    // After it, as it may bring its own.
    if (!Camera::Main()) {
        AddCamera();
    }
    game.Step();
    return shown;
}

} // namespace Playtest
