#pragma once

#include "battle/units/UnitEventArgs.h"
#include "engine/Engine.h"

namespace Engine {
class Text;
}
namespace Zelkra {
class IdBasedColor;
}

namespace Dorevi {

/// Tells of hits and deaths: the last line, or the last few when it is rolled out. It is hidden while empty.
///
/// It keeps the whole tale of the battle; its label shows only the lines that can be in view.
class BattleLog final : public Engine::Component {
public:
    static void Describe(Engine::Class<BattleLog>& type);

    void Clear();
    void AddAttack(const AttackEventArgs& attack);
    void AddDeath(const IUnit& unit);
    void ToggleRollout();

    /// Every line since the battle began, each after a line break.
    const std::string& Log() const { return m_Log; }

private:
    std::string BoldName(const IUnit& unit) const;
    void Append(std::string_view text);

    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::RectTransform> m_InfoPanelTransform; ///< Whose height the roll-out changes.
    Engine::Ref<Zelkra::IdBasedColor> m_PlayerColors;        ///< A unit's name is written in its side's colour.
    std::string m_Log;
};

} // namespace Dorevi
