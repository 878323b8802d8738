#pragma once

#include "framework/components/Panels.h"
#include "framework/rewards/RewardAmount.h"

namespace Engine {
class Text;
}

namespace Dorevi {

/// One line of a preview: an icon, and "40 - 60".
class RewardTypeCountRow final : public Engine::Component {
public:
    static void Describe(Engine::Class<RewardTypeCountRow>& type);

    void SetRewardCount(const Zelkra::RewardTypeCount& count);

private:
    Engine::Ref<Engine::Image> m_TypeIcon;
    Engine::Ref<Engine::Text> m_Label;
};

class RewardTypeCountPanel final : public Zelkra::GenericItemPanel<Zelkra::RewardTypeCount, RewardTypeCountRow> {
public:
    static void Describe(Engine::Class<RewardTypeCountPanel>& type);

private:
    void SetupPrefab(const Zelkra::RewardTypeCount& count, RewardTypeCountRow& row) override {
        row.SetRewardCount(count);
    }
};

/// What a chest may hold: its currency, the number of its cards, and the rarities that are sure or only possible.
class RewardInfoPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<RewardInfoPanel>& type);

    void Create(const Zelkra::RewardPreview& counts);
    void ClearTypes();

private:
    struct ShownType {
        std::shared_ptr<const Zelkra::IRewardTypeDecoration> Decoration;
        Engine::Ref<Engine::Image> Graphic;
    };

    /// Those that are not shown yet.
    void ShowTypes(const Zelkra::RewardPreview& lines, const Engine::Ref<Engine::Transform>& panel, float alpha);

    Engine::Ref<RewardTypeCountRow> m_CurrencyRewardRow;
    Engine::Ref<Engine::Text> m_CardsLabel;
    Engine::Ref<Engine::Transform> m_SureCardTypesPanel;
    Engine::Ref<Engine::Transform> m_PossibleCardTypesPanel;
    Engine::Ref<Engine::Image> m_CarTypePrefab;
    std::vector<Engine::Ref<Zelkra::RewardType>> m_CurrencyReards;
    std::vector<Engine::Ref<Zelkra::RewardType>> m_CardRewards;
    std::vector<ShownType> m_ShownTypes;
};

} // namespace Dorevi
