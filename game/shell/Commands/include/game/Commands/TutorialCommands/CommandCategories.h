/*
 * Defines the categories under which commands are filed and ties each enumerator to its name as
 * text. Screen commands take a list of enumerators and turn it into hashed keys through
 * CategoryKeys before their Command base sees it, while the tutorial commands take keys directly.
 * A list of LeagueFinished and ArenaChanged therefore becomes the hashes of those two names in
 * that order, not 7 and 8. Renaming an enumerator changes its key; renumbering it does not.
 */
#pragma once

#include "framework/Commands/HashString.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // The game's command categories. The processor knows a category by the key of its
    // enumerator's name ("EnterMainScreen"), never by its number.
    enum class CommandCategories : int32_t
    {
        // The values run from 0 to 28 without a gap or a repeat. Keep them distinct, since two
        // enumerators with the same number are one value to the compiler and could not be told
        // apart by name.
        PreApplicationStart = 0,
        ApplicationStarted = 1,
        BattleStarted = 2,
        EnterMainScreen = 3,
        EnterMapScreen = 4,
        EnterCardScreen = 5,
        NewSpecialOffer = 6,
        LeagueFinished = 7,
        ArenaChanged = 8,
        RewardAcquired = 9,
        CurrencyRequested = 10,
        MapTriggerEntered = 11,
        MapObjectExhausted = 12,
        EventGameFinished = 13,
        DungeonBossFinished = 14,
        DungeonDiscovered = 15,
        BattleFinished = 16,
        PlatinumDungeonFinished = 17,
        NoMovementPoints = 18,
        MapLoaded = 19,
        BundleDownloaded = 20,
        VipGateDiscovered = 21,
        QuestsDiscovered = 22,
        ArenaDiscovered = 23,
        ShopDiscovered = 24,
        AfterEnterMainScreen = 25,
        AfterEnterMapScreen = 26,
        NoInternetPopup = 27,
        CompetitionRewarded = 28,
    };

    // The key of a category: the hash of its enumerator's name.
    Korvel::HashString CategoryKey(CommandCategories category);
    // The keys of the categories, in order.
    std::vector<Korvel::HashString> CategoryKeys(const std::vector<CommandCategories>& categories);
} // namespace Scripts::Runtime::Commands::TutorialCommands

#include "engine/reflect/Enum.h"

// The specialization stands outside the game's namespace because a template may only be
// specialized in a namespace that encloses it. It also has to be seen before the first use that
// would instantiate it for this enum, which is why it sits in the same header as the enum.
template <>
constexpr auto Engine::Reflect::DescribeEnum<Scripts::Runtime::Commands::TutorialCommands::CommandCategories>()
{
    using E = Scripts::Runtime::Commands::TutorialCommands::CommandCategories;
    // Each of the 29 enumerators is paired here with its own spelling. The compiler does not check
    // that the list is complete or that the text matches, so a new or renamed category has to be
    // changed here as well.
    return Enum<E>("CommandCategories")
        .Value("PreApplicationStart", E::PreApplicationStart)
        .Value("ApplicationStarted", E::ApplicationStarted)
        .Value("BattleStarted", E::BattleStarted)
        .Value("EnterMainScreen", E::EnterMainScreen)
        .Value("EnterMapScreen", E::EnterMapScreen)
        .Value("EnterCardScreen", E::EnterCardScreen)
        .Value("NewSpecialOffer", E::NewSpecialOffer)
        .Value("LeagueFinished", E::LeagueFinished)
        .Value("ArenaChanged", E::ArenaChanged)
        .Value("RewardAcquired", E::RewardAcquired)
        .Value("CurrencyRequested", E::CurrencyRequested)
        .Value("MapTriggerEntered", E::MapTriggerEntered)
        .Value("MapObjectExhausted", E::MapObjectExhausted)
        .Value("EventGameFinished", E::EventGameFinished)
        .Value("DungeonBossFinished", E::DungeonBossFinished)
        .Value("DungeonDiscovered", E::DungeonDiscovered)
        .Value("BattleFinished", E::BattleFinished)
        .Value("PlatinumDungeonFinished", E::PlatinumDungeonFinished)
        .Value("NoMovementPoints", E::NoMovementPoints)
        .Value("MapLoaded", E::MapLoaded)
        .Value("BundleDownloaded", E::BundleDownloaded)
        .Value("VipGateDiscovered", E::VipGateDiscovered)
        .Value("QuestsDiscovered", E::QuestsDiscovered)
        .Value("ArenaDiscovered", E::ArenaDiscovered)
        .Value("ShopDiscovered", E::ShopDiscovered)
        .Value("AfterEnterMainScreen", E::AfterEnterMainScreen)
        .Value("AfterEnterMapScreen", E::AfterEnterMapScreen)
        .Value("NoInternetPopup", E::NoInternetPopup)
        .Value("CompetitionRewarded", E::CompetitionRewarded);
}
