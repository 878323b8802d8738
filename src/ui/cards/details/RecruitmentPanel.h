#pragma once

#include "framework/components/Panels.h"
#include "ui/cards/views/Elements.h"

namespace Engine {
class InputField;
}

namespace Dorevi {

class IUnitTemplate;
class UnitDetailsPanel;

struct UnitPurchase {
    std::shared_ptr<IUnitTemplate> Unit;
    float CostPerUnit = 0; ///< In gold.
    int PurchaseCount = 0;
};

/// A unit for sale, and how many of it to buy. It sets no upper bound; that is up to the holder of the list.
class UnitPurchaseDetail final : public Engine::Component {
public:
    static void Describe(Engine::Class<UnitPurchaseDetail>& type);

    void SetUnitPurchase(std::shared_ptr<UnitPurchase> purchase);
    /// Covers it if that does not buy one more.
    void Refresh(float remainingGold);
    void RefreshCount();

    void PlusClick();
    void MinusClick();
    /// Ignores all but a whole number.
    void OnNumberFill(std::string value);

    Engine::Event<UnitPurchase&> OnCountModified;

private:
    void SetCount(int count);

    Engine::Ref<UnitDetailsPanel> m_UnitDetails;
    Engine::Ref<Engine::Text> m_UnitCost;
    Engine::Ref<Engine::InputField> m_UnitBuyCount;
    Engine::Ref<Engine::SceneObject> m_UnavailablePanel;
    std::shared_ptr<UnitPurchase> m_UnitPurchase;
};

class RecruitmentPanel final : public Zelkra::GenericItemPanel<std::shared_ptr<UnitPurchase>, UnitPurchaseDetail> {
public:
    static void Describe(Engine::Class<RecruitmentPanel>& type);

    void Refresh(float remainingGold);

    Engine::Event<UnitPurchase&> OnPlusMinusClick;

private:
    void SetupPrefab(const std::shared_ptr<UnitPurchase>& purchase, UnitPurchaseDetail& view) override;
};

} // namespace Dorevi
