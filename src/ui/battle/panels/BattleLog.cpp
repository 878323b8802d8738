#include "ui/battle/panels/BattleLog.h"

#include "battle/units/IUnit.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"

using namespace Engine;

namespace Dorevi {
namespace {

constexpr float RolledInHeight = 35, RolledOutHeight = 130, RolloutSeconds = 0.6f;
/// No more are ever in view.
constexpr std::size_t LinesKept = 4;

std::string BoldName(const IUnit& unit) {
    return "<b>" + unit.Name() + "</b>";
}

} // namespace

void BattleLog::Describe(Class<BattleLog>& type) {
    type.Required("Text", &BattleLog::m_Text).Required("InfoPanelTransform", &BattleLog::m_InfoPanelTransform);
}
ENGINE_CLASS(BattleLog, Component);

void BattleLog::Clear() {
    m_Lines.clear();
    SetObjectActive(false);
}

void BattleLog::AddAttack(const AttackEventArgs& attack) {
    const AttackResult& hit = attack.Damage;
    const std::string damage = Format("<color=red>{0:0}</color>", hit.FullDamage);
    const std::string critical = hit.IsCriticalHit ? Localization::Get("Info/Critical_hit") : "";
    std::string line = attack.Attacker ? Localization::Format("Info/Attack", BoldName(*attack.Attacker),
                                                              BoldName(*attack.Defender), critical, damage)
                                       : Localization::Format("Info/Damage", BoldName(*attack.Defender), damage);
    if (hit.StackDead > 0) {
        line += Format("{0} {1}", hit.StackDead, Localization::Get("Info/died"));
    }
    AddLine(std::move(line));
}

void BattleLog::AddDeath(const IUnit& unit) {
    AddLine(Format(" {0} {1}.", BoldName(unit), Localization::Get("Info/died")));
}

void BattleLog::AddLine(std::string line) {
    if (m_Lines.size() == LinesKept) {
        m_Lines.erase(m_Lines.begin());
    }
    m_Lines.push_back(std::move(line));
    m_Text->SetText(Join(m_Lines, "\n"));
    SetObjectActive(true);
}

void BattleLog::ToggleRollout() {
    const Vector2 size = m_InfoPanelTransform->SizeDelta();
    Tweens::Kill(m_InfoPanelTransform);
    Tweens::Resize(m_InfoPanelTransform, {size.x, size.y == RolledOutHeight ? RolledInHeight : RolledOutHeight},
                   RolloutSeconds);
}

} // namespace Dorevi
