/*
 * Declares the battle's unit view with its row of buff icons. SetUnit fills the view and Show and
 * Hide animate it, while clicks travel from a BuffIcon through the static OnBuffIconClick to
 * UnitInfoPanel and out by OnBuffClick.
 */
#pragma once

#include "battle/units/buffs/IUnitBuff.h"
#include "framework/components/Panels.h"
#include "framework/core/extensions/ColoredObject.h"
#include "ui/battle/panels/PopAnimation.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zelkra {
class IdBasedColor;
}

namespace Dorevi {

class AbilitiesPanel;
class UnitDetailsPanel;

/// A buff with the turns that it has left.
class BuffIcon final : public Engine::Component {
public:
    static void Describe(Engine::Class<BuffIcon>& type);

    // Static, so that a listener needs no hold on the single icons, which are made anew from data;
    // it must unsubscribe by itself.
    static inline Engine::StaticEvent<Engine::Ref<BuffIcon>, const IUnitBuff&> OnBuffIconClick;

    void SetBuff(std::shared_ptr<IUnitBuff> buff);
    // Needs an earlier SetBuff, since m_Buff is dereferenced without a check.
    void Click() { OnBuffIconClick.Raise(this, *m_Buff); }

private:
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Text> m_Duration;
    std::vector<Zelkra::ColoredObject> m_ColorizedGraphjics;
    // Shared ownership keeps the buff alive for a click, even if its unit has dropped it
    // meanwhile.
    std::shared_ptr<IUnitBuff> m_Buff;
};

class BuffIconPanel final : public Zelkra::GenericItemPanel<std::shared_ptr<IUnitBuff>, BuffIcon> {
public:
    static void Describe(Engine::Class<BuffIconPanel>& type);

private:
    // Ties one list item to its icon; the icon takes its own share of the buff.
    void SetupPrefab(const std::shared_ptr<IUnitBuff>& buff, BuffIcon& icon) override { icon.SetBuff(buff); }
};

/// What takes the colour of a buff on one stat.
struct StatColoredObject {
    static void Describe(Engine::Class<StatColoredObject>& type);

    UnitStatType Stat = UnitStatType::Health;
    std::vector<Zelkra::ColoredObject> Objects;
};

/// All about one unit of the battle, as it was when the panel was filled.
class UnitInfoPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<UnitInfoPanel>& type);

    // Reads the unit once, so a later change of its health or buffs needs another call.
    void SetUnit(IUnit& unit);
    // Plays the opening alone and fills nothing in, so SetUnit belongs before it.
    void Show() { m_Pop.Show(GetTransform(), 0.4f); }
    void Hide() { m_Pop.Hide(GetTransform(), 0.2f); }

    Engine::Event<Engine::Ref<BuffIcon>, const IUnitBuff&> OnBuffClick;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void ShowBuffs(IUnit& unit);
    void BuffClicked(Engine::Ref<BuffIcon> icon, const IUnitBuff& buff) { OnBuffClick.Raise(std::move(icon), buff); }

    Engine::Ref<UnitDetailsPanel> m_UnitDetails;
    Engine::Ref<Engine::Text> m_HealthText;
    Engine::Ref<Engine::Text> m_StackText;
    Engine::Ref<Engine::Text> m_LevelText;
    Engine::Ref<AbilitiesPanel> m_Abilities;
    Engine::Ref<Engine::Image> m_HealthFill;
    Engine::Ref<Zelkra::IdBasedColor> m_PlayerColors;
    std::vector<Engine::Ref<Engine::Image>> m_PlayerColored;
    Engine::Ref<BuffIconPanel> m_BuffIconPanel;
    // One entry per stat is enough, as ShowBuffs stops at the first that matches.
    std::vector<StatColoredObject> m_StatColorings;
    PopAnimation m_Pop;
};

} // namespace Dorevi
