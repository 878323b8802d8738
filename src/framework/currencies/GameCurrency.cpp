#include "framework/currencies/GameCurrency.h"

#include "engine/render/Sprite.h"

using namespace Engine;

namespace Zelkra {

void GameCurrency::Describe(Class<GameCurrency>& type) {
    type.Field("Icon", &GameCurrency::m_Icon);
}
ENGINE_CLASS(GameCurrency, PersistentInt);

bool GameCurrency::HasEnought(int transactionValue, std::string checkSource) {
    if (Value() >= transactionValue) {
        return true;
    }
    OnInsuficientCurency.Raise({{this, transactionValue}, std::move(checkSource)});
    return false;
}

} // namespace Zelkra
