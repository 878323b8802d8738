/*
 * Fills the count label of two kinds of shop tile with the currency that their product grants.
 * Each template lets its base class fill the tile first, then hands its own label and the product
 * to one shared helper, which sums the rewards or hides the label. The plain shop tile also writes
 * a notice over the price of a product that cannot be had.
 */
#include "framework/shop/ProductTemplates.h"

#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

/// All the currency that the product grants; hidden for one that grants none.
void ShowCount(Text& label, const Ref<GameProduct>& product) {
    const auto bundle = product.As<IGameRewardsProduct>();
    label.SetObjectActive(static_cast<bool>(bundle));
    if (bundle) {
        // Values are added up whatever their currency, so 100 of one and 20 of another read as
        // 120.
        int sum = 0;
        for (const CurrencyChange& change : bundle->Rewards().Rewards) {
            sum += change.Value;
        }
        label.SetText(Localization::Number(sum));
    }
}

} // namespace

class DoreviShopProductTemplate final : public ShopProductMonoTemplate {
public:
    static void Describe(Class<DoreviShopProductTemplate>& type) {
        type.Required("CountText", &DoreviShopProductTemplate::m_CountText);
    }

    void FillDetails() override {
        ShopProductMonoTemplate::FillDetails();
        // Comes after the base has filled the tile, so that the notice has the last word on the
        // price label.
        if (!Product()->Available) {
            m_ProductPrice->SetObjectActive(true);
            m_ProductPrice->SetText(Localization::Get("Button/Not_available"));
        }
        ShowCount(*m_CountText, m_Product);
    }

private:
    Ref<Text> m_CountText;
};
ENGINE_CLASS(DoreviShopProductTemplate, ShopProductMonoTemplate);

class DoreviExchangeProductTemplate final : public InGameExchangeProductMonoTemplate {
public:
    static void Describe(Class<DoreviExchangeProductTemplate>& type) {
        type.Required("CountText", &DoreviExchangeProductTemplate::m_CountText);
    }

    void FillDetails() override {
        InGameExchangeProductMonoTemplate::FillDetails();
        ShowCount(*m_CountText, m_Product);
    }

private:
    Ref<Text> m_CountText;
};
ENGINE_CLASS(DoreviExchangeProductTemplate, InGameExchangeProductMonoTemplate);

} // namespace Dorevi
