/*
 * Turns the table of caps per level into totals, bar ranges and rewards, and fills the caps from
 * the clipboard. The totals and ranges all build on GetLevelTresholdExperince, so its rule for
 * levels past the end of the table holds for them too.
 */
#include "framework/MetaCards/LevelConfiguartion.h"

#include "engine/core/MathCs.h"
#include "engine/platform/Clipboard.h"
#include "engine/text/Culture.h"

#include <stdexcept>
#include <string>

namespace Korvel::Framework::MetaCards
{
    int64_t LevelConfiguartion::GetLevelTresholdExperince(int32_t level) const
    {
        if (level < 2)
            return 0;
        if (Levels.empty())
            throw std::out_of_range("The experience table has no levels.");
        // With the caps 0, 100, 250, level 2 takes 100, level 3 takes 250, and so does level 4,
        // past the end.
        const size_t index = static_cast<size_t>(level) - 1;
        return index < Levels.size() ? Levels[index].LevelCap : Levels.back().LevelCap;
    }

    int64_t LevelConfiguartion::GetRecursiveExperience(int32_t level) const
    {
        int64_t total = 0;
        // Starts at 2, so level 1 and below give 0 without touching the table. With the caps 0,
        // 100, 250, level 4 adds up to 100 + 250 + 250 = 600.
        for (int32_t step = 2; step <= level; ++step)
            total += GetLevelTresholdExperince(step);
        return total;
    }

    Engine::Vector2 LevelConfiguartion::GetLevelXPRange(int32_t level) const
    {
        // Totals above 2^24 may be rounded, as a float no longer holds every whole number there.
        return {static_cast<float>(GetLevelExperience(level)), static_cast<float>(GetNextLevelExperience(level))};
    }

    Currencies::GameCurrencyRewards LevelConfiguartion::GetLevelReward(int32_t level) const
    {
        // An empty table gives no rewards here, while the experience queries throw from level 2
        // on.
        if (level <= 0 || Levels.empty())
            return {};
        const size_t index = static_cast<size_t>(level) - 1;
        return index < Levels.size() ? Levels[index].Rewards : Levels.back().Rewards;
    }

    float LevelConfiguartion::GetScoreExperience(int32_t score)
    {
        // Dividing as float keeps the half for Round to settle: 250 gives 2.5 and so 2, 350 gives
        // 3.5 and so 4.
        return Engine::MathCs::Round(static_cast<float>(score) / 100.0f);
    }

    void LevelConfiguartion::Paste()
    {
        const std::string text = Engine::Platform::Clipboard::GetText();
        if (text.empty())
            return;
        std::vector<int64_t> values;
        size_t start = 0;
        for (int line = 1;; ++line)
        {
            const size_t end = text.find('\n', start);
            // The row is a view into text, which therefore has to outlive the loop.
            const std::string_view row =
                std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start);
            int64_t value = 0;
            if (!Engine::Text::Culture::Invariant().TryParseInt64(row, value))
                throw std::invalid_argument("Line " + std::to_string(line) +
                                            " of the clipboard is not a whole number: '" + std::string(row) + "'");
            values.push_back(value);
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        for (size_t k = 0; k < values.size() && k + 1 < Levels.size(); ++k)
            Levels[k + 1].LevelCap = values[k];
    }
} // namespace Korvel::Framework::MetaCards
