#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IPlayerHero;
}

namespace Scripts::Runtime::CardScreens
{
    // A hero's five stats as "current / maximum" with fill bars, and what follows from them:
    // maximum mana, morale, critical chance and the attack and defense bonus.
    class HeroStatsPanel : public Engine::Behaviour<HeroStatsPanel>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> AttackText;
        Engine::ObjectRef<Engine::UI::Image> AttackFill;
        Engine::ObjectRef<Engine::UI::Text> DefenseText;
        Engine::ObjectRef<Engine::UI::Image> DefenseFill;
        Engine::ObjectRef<Engine::UI::Text> LuckText;
        Engine::ObjectRef<Engine::UI::Image> LuckFill;
        Engine::ObjectRef<Engine::UI::Text> LeadershipText;
        Engine::ObjectRef<Engine::UI::Image> LeadershipFill;
        Engine::ObjectRef<Engine::UI::Text> MagicText;
        Engine::ObjectRef<Engine::UI::Image> MagicFill;
        Engine::ObjectRef<Engine::UI::Text> MaxManaTExt;
        // The two labels are tooltip anchors only.
        Engine::ObjectRef<Engine::UI::Text> MoraleLabel;
        Engine::ObjectRef<Engine::UI::Text> MoraleText;
        Engine::ObjectRef<Engine::UI::Text> CriticalHitLabel;
        Engine::ObjectRef<Engine::UI::Text> CriticalHitText;
        Engine::ObjectRef<Engine::UI::Text> AttackBonusText;
        Engine::ObjectRef<Engine::UI::Text> DefenseBonusText;

        void SetStats(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero);

        // "7 / 20".
        static std::string StatText(int current, int maximum);
        // 0 for a maximum of 0.
        static float StatFill(int current, int maximum);
        // Morale and critical chance: without sign, one decimal ("12.5%").
        static std::string PercentText(float value);
    };
} // namespace Scripts::Runtime::CardScreens
