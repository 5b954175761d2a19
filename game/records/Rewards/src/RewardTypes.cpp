/*
 * Chooses the reward type shown for a currency by searching the currency's name for known words.
 */
#include "game/Rewards/RewardTypes.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace Scripts::Runtime::Rewards
{
    namespace
    {
        // Culture-independent: only ASCII letters change case.
        bool ContainsIgnoringCase(std::string text, std::string_view part)
        {
            // Only the text is lowered, so the part searched for must be given in lower case.
            std::transform(text.begin(), text.end(), text.begin(),
                           [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
            return text.find(part) != std::string::npos;
        }
    } // namespace

    std::shared_ptr<RewardTypes::RewardType> RewardTypes::GetCurrencyRewardType(
        const Korvel::Framework::Currencies::GameCurrency* currency) const
    {
        const std::string name = currency != nullptr ? currency->Name() : std::string();
        // Gems are tested before gold, so a name such as "GoldGem" gives GemsReward. A null
        // currency has an empty name and ends at ResourceRewardType.
        if (ContainsIgnoringCase(name, "gem"))
            return GemsReward.Shared();
        if (ContainsIgnoringCase(name, "gold"))
            return GoldReward.Shared();
        return ResourceRewardType.Shared();
    }
} // namespace Scripts::Runtime::Rewards
