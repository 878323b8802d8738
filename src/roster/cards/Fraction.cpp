/*
 * Binds a faction's icon, name, id and colour to the keys under which the engine's class
 * description lists them.
 */
#include "roster/cards/Fraction.h"

#include "engine/render/Sprite.h"

namespace Dorevi {

void Fraction::Describe(Engine::Class<Fraction>& type) {
    type.Field("Icon", &Fraction::Icon)
        .Field("Name", &Fraction::m_Name)
        .Field("Id", &Fraction::m_Id)
        .Field("Color", &Fraction::Color);
}
ENGINE_CLASS(Fraction, Engine::Asset);

} // namespace Dorevi
