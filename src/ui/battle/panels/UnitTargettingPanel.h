#pragma once

#include "battle/units/UnitEventArgs.h"
#include "ui/battle/panels/PopAnimation.h"

namespace Engine {
class Image;
class LayoutElement;
class Text;
} // namespace Engine

namespace Zelkra {
class CustomLineRenderer;
}

namespace Dorevi {

class ICombatStateMachine;

/// The card beside a target: the damage that it would take, or the creatures that it would lose.
class AttackInfoScript final : public Engine::Component {
public:
    static void Describe(Engine::Class<AttackInfoScript>& type);

    void SetAttackResult(const AttackPrewiev& preview);
    /// It opens toward the middle of the screen.
    void Show();
    void Hide();

private:
    static constexpr float PopSeconds = 0.3f;

    /// Puts the element's children on its left or its right side.
    static void FlipChildren(const Engine::Transform& element, bool left);
    void LimitRowsLayoutWidth();

    Engine::Ref<Engine::RectTransform> m_InfoPanel;
    Engine::Ref<Engine::Text> m_DamageStat;
    Engine::Ref<Engine::Text> m_DeathStat;
    Engine::Ref<Engine::SceneObject> m_DamageRow;
    Engine::Ref<Engine::SceneObject> m_DeathRow;
    Engine::Ref<Engine::Image> m_Icon;
    std::vector<Engine::Ref<Engine::Transform>> m_ThingsToFlip;
    std::vector<Engine::Ref<Engine::LayoutElement>> m_RowsToLimitWidth;
    float m_RowWidthLimit = 200;
    PopAnimation m_Pop;
    bool m_ShowWhenHidden = false; ///< It was asked to show while it was still hiding.
};

/// Shows a card for each unit that is being targeted, as far as its pool goes.
class UnitTargettingPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<UnitTargettingPanel>& type);

    void StartCombat(const ICombatStateMachine& machine);
    void EndCombat();

private:
    void WhenCreated() override;

    void UnitTargetted(Engine::Ref<IUnit> unit, TargetPreviewArgs args);
    void UnitUnTargetted(Engine::Ref<IUnit> unit);
    void StopWatching(Engine::Ref<IUnit> unit);
    /// While the player's unit takes aim, a line leads from it to its target.
    void Aim(const Engine::Ref<IUnit>& target);
    void StopAiming();

    Engine::Ref<AttackInfoScript> m_TargetedInfoPrefab;
    Engine::Ref<Zelkra::CustomLineRenderer> m_AimLine;
    const ICombatStateMachine* m_Machine = nullptr;
    Engine::Ref<IUnit> m_Aimed;
    int m_InfoPoolSize = 0;
    std::deque<Engine::Ref<AttackInfoScript>> m_InfoPool;
    std::unordered_map<Engine::Ref<IUnit>, Engine::Ref<AttackInfoScript>> m_ShowedInfoCardIdIndexes;
    std::vector<Engine::Ref<IUnit>> m_Watched;
};

} // namespace Dorevi
