/*
 * Shows the battle speed and holds the auto-battle choice. OnStart sends the starting values
 * through the same setters that later changes can use, so label, icon and switch are filled in one
 * way. The switch itself is the only store of the auto-battle state here, and IsAutoFight reads it
 * back from there.
 */
#include "ui/battle/panels/GameSettingsPanel.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "framework/assets/IdTables.h"
#include "ui/common/Extensions.h"

using namespace Engine;

namespace Dorevi {

void GameSettingsPanel::Describe(Class<GameSettingsPanel>& type) {
    type.Required("AutoFightTogle", &GameSettingsPanel::m_AutoFightTogle)
        .Required("SpeedButtonLabel", &GameSettingsPanel::m_SpeedButtonLabel)
        .Required("SpeedButtonIcon", &GameSettingsPanel::m_SpeedButtonIcon)
        .Required("SpeedButtonIconGraphics", &GameSettingsPanel::m_SpeedButtonIconGraphics);
}
ENGINE_CLASS(GameSettingsPanel, Component);

void GameSettingsPanel::OnStart(int speed, bool autoFight, int arena) {
    ChangeSpeed(speed);
    if (arena > 0) {
        SetAutoFightVisible(true);
    }
    // Set whatever the arena is, so a switch left hidden still carries the state.
    ChangeAutoFight(autoFight);
}

// Speed 2 reads 2x and takes the graphic stored under 2.
void GameSettingsPanel::ChangeSpeed(int speed) {
    m_SpeedButtonLabel->SetText(Format("{0}x", speed));
    m_SpeedButtonIcon->SetSprite(m_SpeedButtonIconGraphics->GetGraphic(speed));
}

bool GameSettingsPanel::IsAutoFight() const {
    return m_AutoFightTogle->IsOn();
}

void GameSettingsPanel::ChangeAutoFight(bool autoFight) {
    UISetExtensions::Set(*m_AutoFightTogle, autoFight, true);
}

void GameSettingsPanel::SetAutoFightVisible(bool visible) {
    m_AutoFightTogle->SetObjectActive(visible);
}

} // namespace Dorevi
