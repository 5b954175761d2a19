/*
 * Shows a hero's level, total experience and progress to the next level, and can count the total
 * up after a gain. Setting a hero stops a running count and redraws everything. The count moves
 * the total text alone, through ShowExperience, which also remembers the number on display so that
 * a later gain can start from it.
 */
#include "game/CardWidgets/HeroLevelDetails.h"

#include "framework/Helpers/StringHelperFormatting.h"
#include "framework/MetaCards/LevelConfiguartion.h"
#include "game/Combat/IPlayerHero.h"
#include "game/HeroCards/HeroesSettingCollection.h"
#include "game/Settings/SettingsManager.h"

#include <stdexcept>

#include <string>

namespace Scripts::Runtime::Screens
{
    void HeroLevelDetails::SetHero(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero)
    {
        // Stopped before the new total is written, or the old count would go on overwriting it.
        m_Gain.Kill();
        m_Gain = {};
        m_Hero = hero;
        if (Engine::UI::Text* level = LevelText.Get())
            level->SetText(hero != nullptr ? std::to_string(hero->Level()) : "");
        ShowExperience(hero != nullptr ? hero->Experience() : 0);
        ShowProgress();
    }

    std::string HeroLevelDetails::ExperienceProgress(int64_t experience, int64_t levelStart, int64_t nextLevelStart,
                                                     bool maxLevel)
    {
        namespace Strings = Korvel::Framework::Core::Helpers::StringHelper;
        if (maxLevel)
            return Strings::ToLargeNumberString(experience, 1);
        // Both numbers are relative to the level's start: 1500 experience in a level running from
        // 1000 to 3000 is 500 out of 2000.
        return Strings::ToLargeNumberString(experience - levelStart, 3) + "/" +
               Strings::ToLargeNumberString(nextLevelStart - levelStart, 1);
    }

    float HeroLevelDetails::ExperienceFillAmount(int64_t experience, int64_t levelStart, int64_t nextLevelStart,
                                                 bool maxLevel)
    {
        if (maxLevel)
            return 1.0f;
        const int64_t span = nextLevelStart - levelStart;
        // With 1500 in a level from 1000 to 3000 this is 500 / 2000 = 0.25. An empty or reversed
        // range gives 0 and avoids dividing by zero.
        return span > 0 ? static_cast<float>(experience - levelStart) / static_cast<float>(span) : 0.0f;
    }

    void HeroLevelDetails::ShowProgress()
    {
        auto* text = HeroExperinece.Get();
        auto* fill = ExperianceFill.Get();
        // One widget is enough to go on; the lookup is skipped when neither is present.
        if (m_Hero == nullptr || (text == nullptr && fill == nullptr))
            return;
        const auto* heroes = dynamic_cast<const Scripts::Cards::HeroesSettingCollection*>(
            Scripts::Runtime::Settings::SettingsManager::HeroesSettingsCollection());
        const auto* levels = heroes != nullptr ? heroes->HeroLevelsConfig : nullptr;
        // Without a hero, settings or a levels table, the progress text and bar keep their
        // previous state.
        if (levels == nullptr)
            return;
        Engine::Vector2 range{};
        try
        {
            range = levels->GetLevelXPRange(m_Hero->Level());
        }
        catch (const std::out_of_range&)
        {
            // An empty levels table: no bar to fill.
            return;
        }
        // The range arrives as a pair of floats, x for the level's start and y for the next one's;
        // fractions are cut off.
        const auto start = static_cast<int64_t>(range.x);
        const auto end = static_cast<int64_t>(range.y);
        const bool maxLevel = m_Hero->IsMaxLevel();
        if (text != nullptr)
            text->SetText(ExperienceProgress(m_Hero->Experience(), start, end, maxLevel));
        if (fill != nullptr)
            fill->SetFillAmount(ExperienceFillAmount(m_Hero->Experience(), start, end, maxLevel));
    }

    void HeroLevelDetails::AnimateExperienceGain(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero,
                                                 int64_t gain, float seconds)
    {
        if (hero != m_Hero)
        {
            // The gain counts on from what is shown: a battle's copy of the hero holds the
            // experience from before the battle, which the owned hero may have received already.
            const bool shown = m_Hero != nullptr;
            // Read before SetHero, which replaces the shown number with the new hero's experience.
            const int64_t from = m_ShownExperience;
            SetHero(hero);
            // With no hero shown before, the count starts from the new hero's own experience
            // instead.
            if (shown)
                ShowExperience(from);
        }
        m_Gain.Kill();
        // From a shown 120, a gain of 30 counts to 150, whatever the hero object itself holds.
        const int64_t end = m_ShownExperience + gain;
        // The getter and setter both work on the shown number, so each step of the tween updates
        // the field and the text together.
        m_Gain = Engine::Tween::To([this] { return m_ShownExperience; },
                                   [this](int64_t value) { ShowExperience(value); }, end, seconds)
                     .Target(this);
    }

    void HeroLevelDetails::ShowExperience(int64_t experience)
    {
        m_ShownExperience = experience;
        if (Engine::UI::Text* text = ExperienceText.Get())
            text->SetText(std::to_string(experience));
    }
} // namespace Scripts::Runtime::Screens
