#include "ui/battle/panels/BattleLog.h"

#include "battle/units/IUnit.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "framework/assets/IdTables.h"

using namespace Engine;

namespace Dorevi {
namespace {

constexpr float RolledInHeight = 35, RolledOutHeight = 130, RolloutSeconds = 0.6f;
/// No more are ever in view, so the label holds no more.
constexpr int LinesShown = 4;

} // namespace

std::string BattleLog::BoldName(const IUnit& unit) const {
    // In the colour of its side on the field, so that two stacks of one kind can be told apart.
    return Format("<b><color={0}>{1}</color></b>", m_PlayerColors->GetColor(unit.PlayerNumber()).ToHex(), unit.Name());
}

void BattleLog::Describe(Class<BattleLog>& type) {
    type.Required("Text", &BattleLog::m_Text)
        .Required("InfoPanelTransform", &BattleLog::m_InfoPanelTransform)
        .Required("PlayerColors", &BattleLog::m_PlayerColors);
}
ENGINE_CLASS(BattleLog, Component);

void BattleLog::Clear() {
    m_Log.clear();
    m_Text->SetText("");
    SetObjectActive(false);
}

void BattleLog::AddAttack(const AttackEventArgs& attack) {
    const AttackResult& hit = attack.Damage;
    const std::string damage = Localization::FormatText("<color=red>{0:#,##0}</color>", hit.FullDamage);
    const std::string critical = hit.IsCriticalHit ? Localization::Get("Info/Critical_hit") : "";
    std::string line = attack.Attacker ? Localization::Format("Info/Attack", BoldName(*attack.Attacker),
                                                              BoldName(*attack.Defender), critical, damage)
                                       : Localization::Format("Info/Damage", BoldName(*attack.Defender), damage);
    if (hit.StackDead > 0) {
        // A sentence of its own, ended as the line of a stack that falls is.
        line += Format("{0} {1}.", hit.StackDead, Localization::Get("Info/died"));
    }
    Append("\n" + line);
}

void BattleLog::AddDeath(const IUnit& unit) {
    Append(Format("\n {0} {1}.", BoldName(unit), Localization::Get("Info/died")));
}

void BattleLog::Append(std::string_view text) {
    m_Log += text;
    std::size_t from = m_Log.size();
    for (int line = 0; line < LinesShown && from != std::string::npos && from > 0; ++line) {
        from = m_Log.rfind('\n', from - 1);
    }
    // The text opens with a line break, which the label need not show.
    from = from == std::string::npos ? 0 : from;
    m_Text->SetText(m_Log.substr(m_Log[from] == '\n' ? from + 1 : from));
    SetObjectActive(true);
}

void BattleLog::ToggleRollout() {
    const Vector2 size = m_InfoPanelTransform->SizeDelta();
    Tweens::Kill(m_InfoPanelTransform);
    Tweens::Resize(m_InfoPanelTransform, {size.x, size.y == RolledOutHeight ? RolledInHeight : RolledOutHeight},
                   RolloutSeconds);
}

} // namespace Dorevi
