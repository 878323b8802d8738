/*
 * Holds what a faction shows, an icon, a name and a colour, beside the number that identifies it.
 * `Name` asks the text reference again on each call and hands out a string of its own.
 */
#pragma once

#include "engine/Engine.h"
#include "framework/core/Identity.h"
#include "framework/core/text/TextReference.h"

namespace Engine {
class Sprite;
}

namespace Dorevi {

/// A faction, to which units and heroes belong.
class Fraction final : public Engine::Asset, public virtual Zelkra::IIdentificable {
public:
    static void Describe(Engine::Class<Fraction>& type);

    int Id() const override { return m_Id; }
    void SetId(int id) override { m_Id = id; }
    std::string Name() const { return m_Name.Value(); }

    Engine::Ref<Engine::Sprite> Icon;
    Engine::Color Color = Engine::Color::White();

private:
    Zelkra::TextReference m_Name;
    int m_Id = 0;
};

} // namespace Dorevi
