/*
 * Shows the campaign's levels as buttons and passes on their clicks. The base panel is given only
 * ids, so `UpdatePrefab` looks each level up again by its button's id. A click travels the other
 * way: the button raises its id, and the panel finds the button for it and raises `OnLevelClick`.
 */
#include "ui/campaign/LevelsPanel.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "profile/campaign/LevelDefinitions.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void LevelComponent::Describe(Class<LevelComponent>& type) {
    type.Required("Background", &LevelComponent::m_Background)
        .Required("LevelText", &LevelComponent::m_LevelText)
        .Required("ProgressBackground", &LevelComponent::m_ProgressBackground)
        .Field("Stars", &LevelComponent::m_Stars)
        .Field("LevelId", &LevelComponent::m_LevelId)
        .Method("Click", &LevelComponent::Click);
}
ENGINE_CLASS(LevelComponent, Component);

void LevelComponent::SetLevel(ItemProgressState state) {
    m_LevelText->SetText(Format("{0:00}", m_LevelId));
    m_Background->SetSprite(m_ProgressBackground->GetGraphic(state));
}

void LevelComponent::ShowWins(int wins) {
    for (int index = 0; index < CountOf(m_Stars); ++index) {
        // With 3 stars and 2 wins, the first two are lit and the third is off. More wins than
        // stars light them all.
        m_Stars[index]->SetActive(index < wins);
    }
}

void LevelsPanel::Describe(Class<LevelsPanel>& type) {
    type.Include<GenericPrefabSelectPanel>();
}
ENGINE_CLASS(LevelsPanel, Component);

void LevelsPanel::Init(std::vector<Level> levels) {
    // Stored before the base `Init`, so that the levels are there when buttons are filled.
    m_Levels = std::move(levels);
    std::vector<int> ids;
    for (const Level& level : m_Levels) {
        ids.push_back(level.LevelId);
    }
    GenericPrefabSelectPanel::Init(ids);
}

void LevelsPanel::SetupPrefab(LevelComponent& button) {
    // Subscribed here and not in `UpdatePrefab`, so that refreshing a button doesn't add a second
    // listener.
    button.OnLevelClicked.Subscribe(this, [this](int id) { OnLevelClick.Raise(*InstanceWithId(id)); });
    UpdatePrefab(button);
}

void LevelsPanel::UpdatePrefab(LevelComponent& button) {
    // Dereferenced unchecked: the button's id must be in `m_Levels`, from which the ids were
    // taken.
    const Level& level = *std::ranges::find(m_Levels, button.Id(), &Level::LevelId);
    button.SetLevel(level.Progress.State());
    button.ShowWins(level.Progress.Completed);
    button.GetTransform()->SetLocalPosition(level.Definition->InitLocalPosition);
}

} // namespace Dorevi
