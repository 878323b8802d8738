#pragma once

#include "bootstrap/SceneRoot.h"

namespace Engine {
class Canvas;
class Image;
class Text;
} // namespace Engine

namespace Zelkra {
class HintsTextResource;
}

namespace Dorevi {

class FirebaseBoothstrap;

struct SceneToLoad {
    std::string Name;
    float LoadingBarWeight = 1;

    static void Describe(Engine::Class<SceneToLoad>& type);
};

/// The load of one scene.
class LoadSceneOperationAsync final : public Engine::Object {
public:
    LoadSceneOperationAsync(std::string sceneName, Engine::LoadMode loadMode, float loadingWeight = 0);

    Engine::Event<Engine::Ref<LoadSceneOperationAsync>> OnSceneLoaded;

    bool Completed() const { return m_Completed; }
    /// From 0 up to its weight.
    float Progress() const { return m_Operation.Progress() * m_LoadingWeight; }

    /// Gives the scene's root, which has processed its objects; none for a scene without one.
    Engine::Task<Engine::Ref<ISceneRoot>> Run();

private:
    std::string m_SceneName;
    Engine::LoadMode m_LoadMode;
    float m_LoadingWeight;
    Engine::SceneLoad m_Operation;
    bool m_Completed = false;
};

/// Shows the loading screen, and adds the game's scenes beside its own while the cloud services come up.
class SceneLoader final : public Engine::Component {
public:
    static void Describe(Engine::Class<SceneLoader>& type);

    /// Once, with the roots in the order of the scenes. Their components have started by then.
    Engine::Event<const std::vector<Engine::Ref<ISceneRoot>>&> OnAllScenesLoaded;

    Engine::Task<> LoadScenes();
    /// Tells the player that the game cannot start, and keeps half-initialised services from the save.
    void Fail();
    void RemoveLoadingScreen();

    void CheckContent(std::vector<std::string>& problems) const override;

private:
    void WhenStarted() override;
    void EveryFrame() override;
    void ShowHint();

    std::vector<SceneToLoad> m_Scenes;
    Engine::Ref<Engine::Canvas> m_LoadingCanvas;
    Engine::Ref<Engine::Image> m_LoadingFill;
    Engine::Ref<Zelkra::HintsTextResource> m_Hints;
    Engine::Ref<Engine::Text> m_HintsText;
    Engine::Ref<Engine::Text> m_UserIdText;
    Engine::Ref<FirebaseBoothstrap> m_FirebaseBootstrap;
    Engine::DataEvent<> m_OnFailure; ///< Changes the loading screen to its message.

    std::vector<std::shared_ptr<LoadSceneOperationAsync>> m_Operations;
    int m_HintIndex = 0;
    bool m_Loaded = false;
};

} // namespace Dorevi
