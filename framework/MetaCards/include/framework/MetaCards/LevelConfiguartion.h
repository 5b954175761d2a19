#pragma once

#include "engine/core/Vector2.h"
#include "engine/reflect/Describe.h"
#include "framework/Currencies/GameCurrencyRewards.h"
#include "framework/Settings/SettingObject.h"

#include <cstdint>
#include <vector>

namespace Korvel::Framework::MetaCards
{
    // One level of an experience table: what reaching it takes from the level below, and
    // what reaching it gives.
    struct LevelXPDefintion
    {
        int64_t LevelCap = 0;
        Currencies::GameCurrencyRewards Rewards;
    };

    // An experience level table (the heroes' levels), a settings record. Entry i belongs to
    // level i + 1; level 1 needs no experience, so the first entry's cap is never read.
    // Levels beyond the table keep costing (and rewarding) what its last entry says.
    class LevelConfiguartion : public Settings::SettingObject
    {
    public:
        KORVEL_SETTING(LevelConfiguartion, Settings::SettingObject);

        std::vector<LevelXPDefintion> Levels;

        // Experience from level - 1 to `level`; 0 below level 2. std::out_of_range for an
        // empty table from level 2 on.
        int64_t GetLevelTresholdExperince(int32_t level) const;
        // Experience from level 1 to `level`.
        int64_t GetLevelExperience(int32_t level) const { return GetRecursiveExperience(level); }
        int64_t GetRecursiveExperience(int32_t level) const;
        int64_t GetNextLevelExperience(int32_t level) const { return GetRecursiveExperience(level + 1); }
        // (experience of `level`, experience of level + 1): what an experience bar fills between.
        Engine::Vector2 GetLevelXPRange(int32_t level) const;
        // A copy of the rewards of reaching `level`; none for level 0 and below.
        Currencies::GameCurrencyRewards GetLevelReward(int32_t level) const;
        // score / 100, rounded half to even.
        static float GetScoreExperience(int32_t score);

        // Authoring aid: one whole number per line of the clipboard, written into the caps of
        // the entries after the first, in order, as far as both go. A line that is not a whole
        // number (an empty last line too) throws std::invalid_argument before anything is
        // written. An empty clipboard changes nothing.
        void Paste();

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<LevelConfiguartion>("LevelConfiguartion")
                .Base<Settings::SettingObject>()
                .Field("Levels", &LevelConfiguartion::Levels);
        }
    };
} // namespace Korvel::Framework::MetaCards

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::MetaCards::LevelXPDefintion>()
{
    using T = Korvel::Framework::MetaCards::LevelXPDefintion;
    return Record<T>("LevelXPDefintion").Field("LevelCap", &T::LevelCap).Field("Rewards", &T::Rewards);
}
