/*
 * Loads the listed scenes side by side, moves the loading bar meanwhile and hands the scene roots
 * to the listeners. `LoadScenes` makes one operation for each entry of `m_Scenes`, so the two
 * lists share their indices, and `EveryFrame` relies on that. It waits for the loads, then for the
 * cloud services, then for `WaitFrames`, and only after that sets `m_Loaded` and raises
 * `OnAllScenesLoaded`.
 */
#include "bootstrap/SceneLoader.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "framework/core/extensions/ObjectExtensions.h"
#include "framework/core/text/TextResources.h"
#include "services/cloud/FirebaseBoothstrap.h"
#include "services/cloud/FirebaseService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void SceneToLoad::Describe(Class<SceneToLoad>& type) {
    type.Required("Name", &SceneToLoad::Name).Field("LoadingBarWeight", &SceneToLoad::LoadingBarWeight);
}

LoadSceneOperationAsync::LoadSceneOperationAsync(std::string sceneName, LoadMode loadMode, float loadingWeight)
    : m_SceneName(std::move(sceneName)), m_LoadMode(loadMode), m_LoadingWeight(loadingWeight) {}

Task<Ref<ISceneRoot>> LoadSceneOperationAsync::Run() {
    // Kept in a member, so that `Progress` can read it during the frames in which this coroutine
    // is suspended.
    m_Operation = Scenes::Load(m_SceneName, m_LoadMode);
    const Ref<Scene> scene = co_await m_Operation.Loaded;
    m_Completed = true;
    OnSceneLoaded.Raise(this);

    const auto roots = ObjectExtensions::FirstComponentOfEach<ISceneRoot>(scene->Roots());
    if (roots.empty()) {
        co_return nullptr;
    }
    // Must come before the root is handed over, because `SceneRoot::RegisterServices` reads only
    // what this call has collected.
    roots.front()->ProcessObjects();
    co_return roots.front();
}

void SceneLoader::Describe(Class<SceneLoader>& type) {
    type.Field("Scenes", &SceneLoader::m_Scenes)
        .Required("LoadingCanvas", &SceneLoader::m_LoadingCanvas)
        .Required("LoadingFill", &SceneLoader::m_LoadingFill)
        .Required("Hints", &SceneLoader::m_Hints)
        .Required("HintsText", &SceneLoader::m_HintsText)
        .Required("UserIdText", &SceneLoader::m_UserIdText)
        .Required("FirebaseBootstrap", &SceneLoader::m_FirebaseBootstrap)
        .Field("OnFailure", &SceneLoader::m_OnFailure);
}
ENGINE_CLASS(SceneLoader, Component);

// Collects problems instead of stopping at the first. One scene can add two, for a missing file
// and for its weight.
void SceneLoader::CheckContent(std::vector<std::string>& problems) const {
    for (const SceneToLoad& scene : m_Scenes) {
        if (Content::Paths("scenes/" + scene.Name + ".yaml").empty()) {
            problems.push_back(Format("there is no scene {0}", scene.Name));
        }
        if (scene.LoadingBarWeight <= 0) {
            problems.push_back(Format("the scene {0} needs a LoadingBarWeight above 0", scene.Name));
        }
    }
}

void SceneLoader::WhenStarted() {
    // Chosen once, so that a change of language shows the same hint translated, not another one.
    m_HintIndex = Random::Cosmetic().Range(0, CountOf(m_Hints->Texts()));
    ShowHint();
    // The player's language is known only once the services are up.
    Localization::OnLanguageChanged.Subscribe(this, &SceneLoader::ShowHint);
}

void SceneLoader::ShowHint() {
    if (m_HintsText) {
        m_HintsText->SetText(m_Hints->GetByIndex(m_HintIndex));
    }
}

Task<> SceneLoader::LoadScenes() {
    // Started here but awaited only after the scenes, so that neither has to wait for the other to
    // begin.
    const Task<> cloudReady = m_FirebaseBootstrap->InitializeAsync();
    m_UserIdText->SetText(m_FirebaseBootstrap->FirebasePersistentService()->DataId());

    std::vector<Task<Ref<ISceneRoot>>> loads;
    for (const SceneToLoad& scene : m_Scenes) {
        // `m_Operations` keeps each operation alive while its `Run` is suspended, and `EveryFrame`
        // asks it for progress.
        m_Operations.push_back(
            std::make_shared<LoadSceneOperationAsync>(scene.Name, LoadMode::Additive, scene.LoadingBarWeight));
        loads.push_back(m_Operations.back()->Run());
    }
    co_await WhenAll({loads.begin(), loads.end()});
    co_await cloudReady;
    // Pools fill when they start, and services use them as soon as they are initialised.
    co_await WaitFrames();
    // From here `EveryFrame` leaves the bar alone, so a listener of the event below can remove the
    // loading screen.
    m_Loaded = true;

    std::vector<Ref<ISceneRoot>> roots;
    for (const auto& load : loads) {
        roots.push_back(load.Result());
    }
    // Dropped only at the end. If the second of three scenes has no root, the listeners get the
    // first and the third, in that order.
    std::erase(roots, nullptr);
    OnAllScenesLoaded.Raise(roots);
}

void SceneLoader::EveryFrame() {
    // Without operations the total weight would be 0, and the division below would be 0 / 0.
    if (m_Loaded || m_Operations.empty()) {
        return;
    }
    float progress = 0;
    float totalWeight = 0;
    for (std::size_t index = 0; index < m_Operations.size(); ++index) {
        progress += m_Operations[index]->Progress();
        totalWeight += m_Scenes[index].LoadingBarWeight;
    }
    // With weights 1 and 3, a finished first scene and a half loaded second give (1 + 1.5) / 4 =
    // 0.625.
    m_LoadingFill->SetFillAmount(progress / totalWeight);
}

void SceneLoader::Fail() {
    m_FirebaseBootstrap->FirebasePersistentService()->Abandon();
    m_OnFailure.Raise();
}

void SceneLoader::RemoveLoadingScreen() {
    m_LoadingCanvas->GetSceneObject()->Destroy();
}

} // namespace Dorevi
