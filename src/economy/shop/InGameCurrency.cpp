/*
 * Describes currencies told apart by a shared kind, and rewards that name a kind and an amount. A
 * kind's asset name doubles as the caption that a reward prints.
 */
#include "economy/shop/InGameCurrency.h"

#include "engine/render/Sprite.h"

using namespace Engine;

namespace Dorevi {

void InGameCurrencyType::Describe(Class<InGameCurrencyType>& type) {
    type.Field("Icon", &InGameCurrencyType::Icon);
}
ENGINE_CLASS(InGameCurrencyType, Asset);

// Sets up a kind in code and returns it for chaining. The name given here becomes its caption.
InGameCurrencyType& InGameCurrencyType::WithhParams(std::string name, Ref<Sprite> icon) {
    SetAssetName(std::move(name));
    Icon = std::move(icon);
    return *this;
}

void InGameCurrency::Describe(Class<InGameCurrency>& type) {
    type.Field("Icon", &InGameCurrency::Icon)
        .Field("Type", &InGameCurrency::Type)
        .Field("ShopReference", &InGameCurrency::ShopReference);
}
ENGINE_CLASS(InGameCurrency, Zelkra::PersistentInt);

void InGameReward::Describe(Class<InGameReward>& type) {
    // The kind is required because `GetCaption` follows it without a test.
    type.Required("Type", &InGameReward::Type).Field("Value", &InGameReward::Value);
}

std::string InGameReward::GetCaption() const {
    return Format("{0} {1}", Value, Type->GetCaption());
}

} // namespace Dorevi
