/*
 * Fills the headers that present a hero or a faction. HeroHeader writes the parts that its
 * subclasses share, and each override calls it first and then adds its own: faction and
 * description, or the avatar. The player number is passed down this chain, but no header here
 * reads it. FractionHeader is separate and needs no hero.
 */
#include "ui/cards/views/HeroHeaders.h"

#include "battle/turns/IDoreviPlayer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "profile/army/PlayerSetup.h"
#include "roster/cards/Fraction.h"
#include "roster/heroes/Hero.h"
#include "roster/heroes/IPlayerHero.h"
#include "ui/cards/views/GameCardHeader.h"

using namespace Engine;

namespace Dorevi {

void HeroHeader::Describe(Class<HeroHeader>& type) {
    type.Field("Icon", &HeroHeader::m_Icon)
        .Field("NameText", &HeroHeader::m_NameText)
        .Field("LevelText", &HeroHeader::m_LevelText)
        .Field("Frame", &HeroHeader::m_Frame);
}
ENGINE_CLASS(HeroHeader, Component);

void HeroHeader::SetHero(const IPlayerHero& hero, int) {
    if (m_Frame) {
        m_Frame->Show(*hero.Hero());
    }
    ShowSprite(m_Icon, hero.Hero()->Icon());
    ShowText(m_NameText, hero.Hero()->Name());
    // A hero below the maximum at level 7 shows "7", and one at the maximum shows "Max".
    ShowText(m_LevelText, LevelLabel(hero));
    if (m_LevelText) {
        // Set on every call and not just for "Max", so that a header reused for a lower hero drops
        // the flag again. Unlike the helpers above, this is a direct call on an optional element,
        // hence the check.
        m_LevelText->SetLiteral(hero.IsMaxLevel());
    }
}

std::string HeroHeader::LevelLabel(const IPlayerHero& hero) {
    return hero.IsMaxLevel() ? "Max" : ToText(hero.Level());
}

void FractionHeroHeader::Describe(Class<FractionHeroHeader>& type) {
    type.Field("FractionIcon", &FractionHeroHeader::m_FractionIcon)
        .Field("FractionName", &FractionHeroHeader::m_FractionName)
        .Field("Description", &FractionHeroHeader::m_Description);
}
ENGINE_CLASS(FractionHeroHeader, HeroHeader);

// The hero's card must have a faction, since its icon and name are read without a check.
void FractionHeroHeader::SetHero(const IPlayerHero& hero, int playerNumber) {
    HeroHeader::SetHero(hero, playerNumber);
    const Ref<Hero> card = hero.Hero();
    ShowSprite(m_FractionIcon, card->Fraction->Icon);
    ShowText(m_FractionName, card->Fraction->Name());
    ShowText(m_Description, card->Description());
}

void HeroAvatarHeader::Describe(Class<HeroAvatarHeader>& type) {
    type.Required("Avatar", &HeroAvatarHeader::m_Avatar);
}
ENGINE_CLASS(HeroAvatarHeader, HeroHeader);

void HeroAvatarHeader::SetHero(const IPlayerHero& hero, int playerNumber) {
    HeroHeader::SetHero(hero, playerNumber);
    m_Avatar->SetSprite(hero.Hero()->Avatar);
}

// The hero is filled in before the avatar is shown or hidden, so the player needs a hero even
// where ShowHero is false. The other overload never changes whether the avatar is active; a header
// hidden here stays so until a setup that shows its hero is passed.
void HeroAvatarHeader::SetHero(const IPlayerSetup& setup) {
    SetHero(*setup.Player()->PlayerHero(), setup.Player()->PlayerNumber());
    m_Avatar->SetObjectActive(setup.ShowHero());
}

void FractionHeader::Describe(Class<FractionHeader>& type) {
    type.Field("FractionIcon", &FractionHeader::m_FractionIcon).Field("FractionName", &FractionHeader::m_FractionName);
}
ENGINE_CLASS(FractionHeader, Component);

void FractionHeader::SetFraction(const Fraction& fraction) {
    ShowSprite(m_FractionIcon, fraction.Icon);
    ShowText(m_FractionName, fraction.Name());
}

} // namespace Dorevi
