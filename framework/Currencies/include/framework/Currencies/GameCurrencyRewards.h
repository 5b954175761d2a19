/*
 * Holds currency amounts in a copyable list and describes that list to the reflection code, so
 * that it can be read from JSON.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Currencies/CurrencyChange.h"

#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

namespace Korvel::Framework::Currencies
{
    // A list of currency amounts; reward set-ups and the shop's ranked rewards derive from it.
    class GameCurrencyRewards
    {
    public:
        GameCurrencyRewards() = default;
        // Takes the vector by value: a named vector is copied and a temporary is moved in. Other
        // sequences go to the template below, which excludes this class and its descendants so
        // that copying one stays with the copy constructor.
        explicit GameCurrencyRewards(std::vector<CurrencyChange> rewards) : Rewards(std::move(rewards)) {}
        // A copy of any sequence of amounts.
        template <std::ranges::input_range R>
        requires(!std::is_same_v<std::remove_cvref_t<R>, std::vector<CurrencyChange>> &&
                 !std::is_base_of_v<GameCurrencyRewards,
                                    std::remove_cvref_t<R>>) explicit GameCurrencyRewards(const R& rewards)
            : Rewards(std::ranges::begin(rewards), std::ranges::end(rewards))
        {
        }
        // With the copy operations declared and no move operations, std::move on a reward list
        // still copies the vector.
        GameCurrencyRewards(const GameCurrencyRewards&) = default;
        GameCurrencyRewards& operator=(const GameCurrencyRewards&) = default;
        virtual ~GameCurrencyRewards() = default;

        std::vector<CurrencyChange> Rewards;
    };
} // namespace Korvel::Framework::Currencies

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Currencies::GameCurrencyRewards>()
{
    using T = Korvel::Framework::Currencies::GameCurrencyRewards;
    // The quoted name is the key in the JSON, independent of the member's own name.
    return Record<T>("GameCurrencyRewards").Field("Rewards", &T::Rewards);
}
