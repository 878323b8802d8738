#pragma once

#include "ui/cards/views/Elements.h"

namespace Dorevi {

class IPlayerHero;
class LevelConfiguartion;

/// A hero's level, and the experience gained within it.
class HeroLevelDetails final : public Engine::Component {
public:
    static void Describe(Engine::Class<HeroLevelDetails>& type);

    void SetHero(const IPlayerHero& hero);
    /// For a gain that the hero has received already. After a new level the bar starts empty.
    void AnimateExperianceGain(const IPlayerHero& hero, int gain, float animationTime);

private:
    void ShowExperience(const IPlayerHero& hero);
    void SetFill(float amount);
    float FillAt(const IPlayerHero& hero, std::int64_t experience) const;

    Engine::Ref<Engine::Image> m_ExperianceFill;
    Engine::Ref<LevelConfiguartion> m_HeroLevelConfig;
    Engine::Ref<Engine::Text> m_HeroLevelText;
    Engine::Ref<Engine::Text> m_HeroExperinece;
    Engine::Ref<Engine::Text> m_ExperineceGain;
};

} // namespace Dorevi
