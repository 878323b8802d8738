#pragma once

#include "engine/canvas/Showing.h"
#include "framework/cards/CardInstance.h"
#include "ui/cards/views/Elements.h"

namespace Dorevi {

/// The cards collected towards the next level, and the button with its price. Its holder listens to the button.
class UnitUpgradePanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<UnitUpgradePanel>& type);

    void SetUnit(const Zelkra::IConcreteCard& card);
    const Engine::Ref<Engine::Button>& UpgradeButton() const { return m_UpgradeButton; }

private:
    Engine::Ref<Engine::Image> m_UpgradeFill;
    Engine::Ref<Engine::Text> m_UpgradeText;
    Engine::Ref<Engine::Button> m_UpgradeButton;
    Engine::Ref<Engine::Text> m_UpgradeButtonCountText; ///< The price.
    bool m_ShowUpgradeButton = false;
};

class UnitLevelPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<UnitLevelPanel>& type);

    /// As it is shown: a card starts at the value of its rarity, so that all rarities share one scale.
    static int GetLevel(const Zelkra::IConcreteCard& card);

    void Show(const Zelkra::IConcreteCard& card);
    void SetLevel(int level) { ShowText(m_LevelText, level); }
    void SetLevel(const Zelkra::GameCardRarity& rarity) { SetLevel(rarity.Value); }

private:
    Engine::Ref<Engine::Text> m_LevelText;
};

/// The marks of a card that can be upgraded.
class CardUpgradeDetail final : public Engine::Component {
public:
    static void Describe(Engine::Class<CardUpgradeDetail>& type);

    void Show(const Zelkra::IConcreteCard& card);
    void Show(bool upgradable);

private:
    std::vector<Engine::Ref<Engine::SceneObject>> m_UpgradeObjects;
    Engine::Ref<UnitUpgradePanel> m_Progress; ///< Optional: for a card whose bar shows no stack.
};

} // namespace Dorevi
