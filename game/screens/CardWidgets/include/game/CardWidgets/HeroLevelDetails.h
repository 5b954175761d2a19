#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IPlayerHero;
}

namespace Scripts::Runtime::Screens
{
    // A hero's level and experience; an experience gain counts up over a few seconds.
    class HeroLevelDetails : public Engine::Behaviour<HeroLevelDetails>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> LevelText;
        Engine::ObjectRef<Engine::UI::Text> ExperienceText;
        // Both optional: the experience within the level ("600/1500") and its bar, from the
        // hero levels table.
        Engine::ObjectRef<Engine::UI::Text> HeroExperinece;
        Engine::ObjectRef<Engine::UI::Image> ExperianceFill;

        void SetHero(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero);
        void AnimateExperienceGain(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero, int64_t gain,
                                   float seconds);

        // The experience above the level's start over the level's span; the total alone at the
        // maximum level.
        static std::string ExperienceProgress(int64_t experience, int64_t levelStart, int64_t nextLevelStart,
                                              bool maxLevel);
        // Full at the maximum level; 0 for an empty span.
        static float ExperienceFillAmount(int64_t experience, int64_t levelStart, int64_t nextLevelStart,
                                          bool maxLevel);

        External_Assets::HexCombat::Scripts::Core::IPlayerHero* Hero() const { return m_Hero; }
        int64_t ShownExperience() const { return m_ShownExperience; }
        // The running or last gain animation; invalid when none was started since SetHero.
        const Engine::Tween& GainAnimation() const { return m_Gain; }

    protected:
        void OnDestroy() override { m_Gain.Kill(); }

    private:
        void ShowExperience(int64_t experience);
        void ShowProgress();

        External_Assets::HexCombat::Scripts::Core::IPlayerHero* m_Hero = nullptr;
        int64_t m_ShownExperience = 0;
        Engine::Tween m_Gain;
    };
} // namespace Scripts::Runtime::Screens
