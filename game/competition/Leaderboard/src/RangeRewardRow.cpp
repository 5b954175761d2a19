/*
 * Fills one row of a range reward table from its definition: the text of its places, the panel of
 * its rewards and a special look for the range at the top.
 */
#include "game/Leaderboard/RangeRewardRow.h"

#include "engine/core/MathCs.h"
#include "framework/Helpers/StringHelperFormatting.h"

#include <string>

namespace Scripts::Runtime::Leaderboard
{
    void RangeRewardRow::SetRewards(const Korvel::Framework::MetaRewards::RangeRewardDefinition& def, int)
    {
        using Korvel::Framework::Core::Helpers::StringHelper::AddOrdinal;
        if (Engine::UI::Text* range = RangeText.Get())
            range->SetText(AddOrdinal(Engine::MathCs::TruncToInt(def.RangeStart)) + " - " +
                           AddOrdinal(Engine::MathCs::TruncToInt(def.RangeEnd)));
        if (LeaderboarRewardsPanel* panel = ReweardsPanel.Get())
            panel->Create(def.Rewards.Rewards);
        // A range of 1 to 3 takes the first-place colour, while 4 to 10 leaves the background
        // alone; without a sprite for the first place only the colour changes.
        if (def.RangeStart <= 1.0f)
            if (Engine::UI::Image* background = Background.Get())
            {
                background->SetColor(FirstColor);
                if (FirstSprite != nullptr)
                    background->SetSprite(FirstSprite);
            }
    }
} // namespace Scripts::Runtime::Leaderboard
