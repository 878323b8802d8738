#pragma once

#include "framework/components/Panels.h"
#include "profile/campaign/ICampaingProgress.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Dorevi {

/// The button of one level.
class LevelComponent final : public Engine::Component {
public:
    static void Describe(Engine::Class<LevelComponent>& type);

    int Id() const { return m_LevelId; }
    void SetId(int id) { m_LevelId = id; }
    void SetLevel(Zelkra::ItemProgressState state);
    /// Lights one star for each win.
    void ShowWins(int wins);
    void Click() { OnLevelClicked.Raise(m_LevelId); }

    Engine::Event<int> OnLevelClicked;

private:
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Text> m_LevelText;
    Engine::Ref<Zelkra::ProgressStateBasedGraphic> m_ProgressBackground;
    std::vector<Engine::Ref<Engine::SceneObject>> m_Stars;
    int m_LevelId = 0;
};

/// A button for each level, where its definition puts it.
class LevelsPanel final : public Zelkra::GenericPrefabSelectPanel<LevelComponent> {
public:
    static void Describe(Engine::Class<LevelsPanel>& type);

    void Init(std::vector<Level> levels);

    Engine::Event<LevelComponent&> OnLevelClick;

private:
    void SetupPrefab(LevelComponent& button) override;
    void UpdatePrefab(LevelComponent& button) override;

    std::vector<Level> m_Levels;
};

} // namespace Dorevi
