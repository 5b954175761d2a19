/*
 * Fills the labels and bars of a hero's stat display from the hero passed to SetStats. Five
 * numbered stats come from the hero's definition as current and maximum values, and each pair
 * drives one label and one bar. The remaining labels read the hero's property table. Labels and
 * bars that are not assigned are skipped.
 */
#include "game/CardScreens/HeroStatsPanel.h"

#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroProperties.h"

#include <cmath>
#include <string>

namespace Scripts::Runtime::CardScreens
{
    namespace
    {
        using External_Assets::HexCombat::Scripts::Core::Players::HeroPropertyType;

        void SetText(const Engine::ObjectRef<Engine::UI::Text>& text, const std::string& value)
        {
            if (auto* label = text.Get())
                label->SetText(value);
        }
    } // namespace

    std::string HeroStatsPanel::StatText(int current, int maximum)
    {
        return std::to_string(current) + " / " + std::to_string(maximum);
    }

    float HeroStatsPanel::StatFill(int current, int maximum)
    {
        // A maximum of 0 gives an empty bar instead of a division by zero. 30 of 40 gives 0.75;
        // nothing is clamped here, so 50 of 40 gives 1.25.
        return maximum != 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0.0f;
    }

    std::string HeroStatsPanel::PercentText(float value)
    {
        // The sign is dropped before formatting, so 0.125 and -0.125 give the same text.
        return Engine::Text::Format(Engine::Text::Culture::Get("en-US"), "{0:P1}", {std::fabs(value)});
    }

    void HeroStatsPanel::SetStats(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero)
    {
        const auto* definition = hero != nullptr ? hero->Hero() : nullptr;
        if (definition == nullptr)
            return;
        const std::pair<Engine::ObjectRef<Engine::UI::Text>*, Engine::ObjectRef<Engine::UI::Image>*> rows[] = {
            {&AttackText, &AttackFill},
            {&DefenseText, &DefenseFill},
            {&LuckText, &LuckFill},
            {&LeadershipText, &LeadershipFill},
            {&MagicText, &MagicFill}};
        // Stat numbers start at 1 and rows at 0, so stat 3 uses rows[2], the luck pair. Reordering
        // rows would put values under the wrong labels.
        for (int stat = 1; stat <= 5; ++stat)
        {
            const int current = definition->Stats.GetStat(stat);
            const int maximum = definition->MaxsStats.GetStat(stat);
            const auto& [text, fill] = rows[stat - 1];
            SetText(*text, StatText(current, maximum));
            if (auto* image = fill->Get())
                image->SetFillAmount(StatFill(current, maximum));
        }
        auto& properties = hero->Properties();
        SetText(MaxManaTExt, properties[HeroPropertyType::MaxMana].ToString());
        SetText(MoraleText, PercentText(properties[HeroPropertyType::Morale].Value()));
        SetText(CriticalHitText, PercentText(properties[HeroPropertyType::CriticalChange].Value()));
        SetText(AttackBonusText, properties[HeroPropertyType::AttackBonus].ToString());
        SetText(DefenseBonusText, properties[HeroPropertyType::DefenseBonus].ToString());
    }
} // namespace Scripts::Runtime::CardScreens
