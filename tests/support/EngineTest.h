#pragma once

#include "engine/Engine.h"
#include "engine/app/Runtime.h"

#include <gtest/gtest.h>

namespace Testing {

/// A game without a window, on the virtual clock, with a fixed seed and a data folder of its own.
/// The test fails if an error is logged that it does not take with `TakeErrors`.
class EngineTest : public testing::Test {
protected:
    enum class Shipped { No, Yes };

    /// With `Shipped::Yes` the game's own content is there too.
    explicit EngineTest(Shipped content = Shipped::No);
    ~EngineTest() override;

    /// Runs frames of 1/60 s.
    void Step(int frames = 1);
    void RunSeconds(float seconds);
    /// Runs frames until the condition holds, and tells whether it did within the limit.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 60);
    /// Runs frames until the task ends, and gives its result. Throws its error, or if it does not end.
    template <class T>
    T Await(const Engine::Task<T>& task, float limitSeconds = 60) {
        (void)RunUntil([&] { return task.IsDone(); }, limitSeconds);
        return task.Result();
    }

    /// Adds assets, written as in a file of `content/assets/`.
    void AddAssets(std::string_view yaml);
    /// Makes a live object from the text of a prefab.
    Engine::Ref<Engine::SceneObject> Spawn(std::string_view yaml);
    /// The same, for the first `T` in it.
    template <class T>
    Engine::Ref<T> Spawn(std::string_view yaml) {
        return Spawn(yaml)->GetComponentInChildren<T>(Engine::Search::IncludeInactive);
    }

    /// Quits, and after `closedFor` on the wall clock launches anew on the same data folder, with the same added files.
    void Relaunch(Engine::TimeSpan closedFor = {});
    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    Engine::LaunchOptions m_Options; ///< For the next launch.
    std::unique_ptr<Engine::Runtime> m_Runtime;

private:
    void AddFile(std::string path, std::string_view yaml);

    std::filesystem::path m_Folder;
    std::vector<std::string> m_Errors;
    std::vector<std::pair<std::string, std::string>> m_Files;
};

/// The same with the game's own content.
class ContentTest : public EngineTest {
protected:
    ContentTest() : EngineTest(Shipped::Yes) {}
};

} // namespace Testing
