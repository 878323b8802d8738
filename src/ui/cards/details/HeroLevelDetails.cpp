/*
 * Writes a hero's level and experience and fills a bar with the share of the current level that is
 * done. Both public methods write the figures first, then place the bar through SetFill; the
 * animated one then tweens it onward. The bar and the text measure experience from the start of
 * the hero's present level, not from zero.
 */
#include "ui/cards/details/HeroLevelDetails.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "profile/heroes/LevelConfiguartion.h"
#include "roster/heroes/IPlayerHero.h"
#include "ui/cards/views/HeroHeaders.h"

using namespace Engine;

namespace Dorevi {

void HeroLevelDetails::Describe(Class<HeroLevelDetails>& type) {
    type.Required("ExperianceFill", &HeroLevelDetails::m_ExperianceFill)
        .Required("HeroLevelConfig", &HeroLevelDetails::m_HeroLevelConfig)
        .Field("HeroLevelText", &HeroLevelDetails::m_HeroLevelText)
        .Field("HeroExperinece", &HeroLevelDetails::m_HeroExperinece)
        .Field("ExperineceGain", &HeroLevelDetails::m_ExperineceGain);
}
ENGINE_CLASS(HeroLevelDetails, Component);

void HeroLevelDetails::SetHero(const IPlayerHero& hero) {
    ShowText(m_HeroLevelText, HeroHeader::LevelLabel(hero));
    ShowText(m_ExperineceGain, "");
    ShowExperience(hero);
    SetFill(FillAt(hero, hero.Experience()));
}

// With a level from 100 to 300 XP, a hero at 150 and a gain of 30, the bar starts from 120, 20
// points into the level, and runs to 150, 50 points in. The text shows 50/200 from the start.
void HeroLevelDetails::AnimateExperianceGain(const IPlayerHero& hero, int gain, float animationTime) {
    ShowText(m_ExperineceGain, Localization::FormatText("+{0}", gain));
    ShowExperience(hero);
    SetFill(FillAt(hero, hero.Experience() - gain));
    Tweens::Fill(m_ExperianceFill, FillAt(hero, hero.Experience()), animationTime);
}

void HeroLevelDetails::ShowExperience(const IPlayerHero& hero) {
    const Vector2 range = m_HeroLevelConfig->GetLevelXPRange(hero.Level());
    ShowText(m_HeroExperinece, hero.IsMaxLevel()
                                   ? Localization::Number(hero.Experience())
                                   : Localization::FormatText("{0:N0}/{1:N0}", hero.Experience() - range.x, range.y - range.x));
}

void HeroLevelDetails::SetFill(float amount) {
    // A tween still running from an earlier gain would overwrite the amount set here.
    Tweens::Kill(m_ExperianceFill);
    m_ExperianceFill->SetFillAmount(amount);
}

float HeroLevelDetails::FillAt(const IPlayerHero& hero, std::int64_t experience) const {
    const Vector2 range = m_HeroLevelConfig->GetLevelXPRange(hero.Level());
    // At the maximum level the bar is full whatever the experience, so a gain there moves nothing.
    return hero.IsMaxLevel() ? 1 : FillShare(experience - range.x, range.y - range.x);
}

} // namespace Dorevi
