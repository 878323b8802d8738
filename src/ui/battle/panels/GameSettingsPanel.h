#pragma once

#include "engine/Engine.h"

namespace Engine {
class Image;
class Text;
class Toggle;
} // namespace Engine

namespace Zelkra {
class IdBasedGraphic;
}

namespace Dorevi {

/// The speed button and the auto-battle switch.
class GameSettingsPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<GameSettingsPanel>& type);

    /// Shows the switch from arena 1 on, but never hides it.
    void OnStart(int speed, bool autoFight, int arena);
    void ChangeSpeed(int speed);
    bool IsAutoFight() const;
    /// A change reaches the switch's listeners.
    void ChangeAutoFight(bool autoFight);
    void SetAutoFightVisible(bool visible);

private:
    Engine::Ref<Engine::Toggle> m_AutoFightTogle;
    Engine::Ref<Engine::Text> m_SpeedButtonLabel;
    Engine::Ref<Engine::Image> m_SpeedButtonIcon;
    Engine::Ref<Zelkra::IdBasedGraphic> m_SpeedButtonIconGraphics; ///< By speed.
};

} // namespace Dorevi
