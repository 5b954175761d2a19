/*
 * Draws an army or spell book preset for a rank from a list of percentages. Both getters share one
 * template, which returns null for an empty list.
 */
#include "game/OpponentGeneration/OpponentPresets.h"

#include "framework/Core/Randomization/ProbabilityItemSelector.h"
#include "game/Utils/VeyraRandom.h"

#include <cmath>

namespace Scripts::AI::Opponents
{
    namespace
    {
        template <typename TItem> auto DrawPreset(const std::vector<TItem>& items) -> decltype(items.front().Preset)
        {
            if (items.empty())
                return nullptr;
            int32_t total = 0;
            std::vector<double> probabilities;
            for (const auto& item : items)
            {
                total += item.Probability;
                probabilities.push_back(item.Probability / 100.0);
            }
            // Allows for rounding: 33 + 33 + 33 = 99 still counts as a full set and is drawn by
            // weight. A sum such as 50 + 30 = 80 does not, and then each entry is equally likely
            // whatever its percentage.
            if (std::abs(total - 100) > 1)
            {
                Scripts::Runtime::Utils::VeyraRandom global;
                return items[static_cast<size_t>(global.Range(0, static_cast<int32_t>(items.size())))].Preset;
            }
            return items[Korvel::Framework::Core::Randomization::ProbabilityItemSelector::SelectIndex(probabilities)]
                .Preset;
        }
    } // namespace

    std::shared_ptr<OponentArmyPreset> RankOpponentsPreset::GetArmy() const
    {
        return DrawPreset(Armys);
    }

    std::shared_ptr<OpponentSpellBookPreset> RankOpponentsPreset::GetSpellBook() const
    {
        return DrawPreset(Spellbooks);
    }
} // namespace Scripts::AI::Opponents
