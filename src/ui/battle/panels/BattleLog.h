#pragma once

#include "battle/units/UnitEventArgs.h"
#include "engine/Engine.h"

namespace Engine {
class Text;
}

namespace Dorevi {

/// Tells of hits and deaths: the last line, or the last few when it is rolled out. It is hidden while empty.
class BattleLog final : public Engine::Component {
public:
    static void Describe(Engine::Class<BattleLog>& type);

    void Clear();
    void AddAttack(const AttackEventArgs& attack);
    void AddDeath(const IUnit& unit);
    void ToggleRollout();

private:
    void AddLine(std::string line);

    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::RectTransform> m_InfoPanelTransform; ///< Whose height the roll-out changes.
    std::vector<std::string> m_Lines;
};

} // namespace Dorevi
