/*
 * Shows a hero's level and experience and can count the experience up over time. Both paths end in
 * ShowExperience, whose m_ShownExperience is also the start of the next count.
 */
#include "game/Screens/HeroLevelDetails.h"

#include "game/Combat/IPlayerHero.h"

#include <string>

namespace Scripts::Runtime::Screens
{
    void HeroLevelDetails::SetHero(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero)
    {
        // Stopped before the new number is written, or the old count would go on overwriting it.
        m_Gain.Kill();
        m_Gain = {};
        m_Hero = hero;
        if (Engine::UI::Text* level = LevelText.Get())
            level->SetText(hero != nullptr ? std::to_string(hero->Level()) : "");
        ShowExperience(hero != nullptr ? hero->Experience() : 0);
    }

    void HeroLevelDetails::AnimateExperienceGain(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero,
                                                 int64_t gain, float seconds)
    {
        // A hero already shown keeps its number on display. A new one starts from its current
        // experience, so the gain must not be included there yet.
        if (hero != m_Hero)
            SetHero(hero);
        m_Gain.Kill();
        // With 120 on display and a gain of 30, the count runs from 120 to 150.
        const int64_t end = m_ShownExperience + gain;
        m_Gain = Engine::Tween::To([this] { return m_ShownExperience; },
                                   [this](int64_t value) { ShowExperience(value); }, end, seconds)
                     .Target(this);
    }

    void HeroLevelDetails::ShowExperience(int64_t experience)
    {
        // Stored even without a text, since the tween reads its progress from here.
        m_ShownExperience = experience;
        if (Engine::UI::Text* text = ExperienceText.Get())
            text->SetText(std::to_string(experience));
    }
} // namespace Scripts::Runtime::Screens
