/*
 * Checks that the registry's channels carry the names of their own fields and that no two share a
 * name or a hash. One table lists the channels, and a macro pairs each with the source spelling of
 * its field. Both tests walk that table: the first compares name and hash with the spelling, the
 * second counts distinct values. A new channel is covered only once it is added to the table and
 * the expected counts are raised with it.
 */
#include "game/Events/ChannelId.h"

#include "framework/Core/Helpers/StringHelper.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
    using Scripts::Runtime::Events::ChannelId;

    // A table entry: what the channel says about itself beside what the source calls it.
    struct Named
    {
        // Points at the registry's own static object. The common base type lets channels with
        // different payload types sit in one vector.
        const Korvel::Framework::Core::Channel* Channel;
        // The spelling as written in the table, with alias and group, such as "G::Map::MAP_LEFT".
        // Failure messages print it in full, since the group helps to find the field.
        std::string FieldName;
    };

    // Each entry pairs a channel with the spelling of its field.
#define FIELD(field)                                                                                                   \
    Named                                                                                                              \
    {                                                                                                                  \
        &field, #field                                                                                                 \
    }

    // Builds the table anew for each caller; the entries only point at the channels, so nothing of
    // the registry is copied.
    std::vector<Named> AllChannels()
    {
        using G = ChannelId;
        // The preprocessor turns each argument into text exactly as typed, so the alias G stays in
        // the string, and a misspelled field fails to compile instead of testing the wrong name.
        std::vector<Named> all{
            FIELD(G::APPLICATION_EXIT),
            FIELD(G::APP_VERSION_UPDATED),
            FIELD(G::GAME_STARTED),
            FIELD(G::CURRENCY_CHANGE),
            FIELD(G::CURRENCY_CHANGE_UI),
            FIELD(G::CURRENCY_TRANSACTION),
            FIELD(G::SCORE_EARNED),
            FIELD(G::CURRENCY_SPENT_ON_HEAL),
            FIELD(G::CHEST_BOUGHT),
            FIELD(G::CHEST_OPENED),
            FIELD(G::CHEST_ACQUIRED),
            FIELD(G::CHEST_UNLOCKED),
            FIELD(G::REWARDS_ACQUIRED),
            FIELD(G::HERO_LEVELED_UP),
            FIELD(G::ARENA_MOVED),
            FIELD(G::ARENA_UNLOCKED),
            FIELD(G::QUEST_FINISHED),
            FIELD(G::SIGN_IN_SERVICE),
            FIELD(G::KORV_ID_CHANGED),
            FIELD(G::AUDIO_SETTINGS_CHANGED),
            FIELD(G::ASS_ARENA_INFO),
            FIELD(G::BEFORE_RESTART_GAME),
            FIELD(G::NO_INTERNET_AVAILABLE),
            FIELD(G::BUNDLE_DOWNLOADED),
            FIELD(G::User::CLEAR_USER_DATA),
            FIELD(G::User::RENAME_REQUEST),
            FIELD(G::Combat::DISABLE_INPUT),
            FIELD(G::Combat::ENABLE_INPUT),
            FIELD(G::Combat::CANCEL_ACTION),
            FIELD(G::Combat::CLICK_CELL),
            FIELD(G::Combat::CLICK_UNIT),
            FIELD(G::Combat::CLICK_SPELL),
            FIELD(G::Combat::PASS_UNIT),
            FIELD(G::Combat::SKIP_UNIT),
            FIELD(G::Combat::SWAP_BRAIN),
            FIELD(G::Combat::BATTLE_STARTED),
            FIELD(G::Combat::BATTLE_FINISHED),
            FIELD(G::Combat::BATTLE_RESULTED),
            FIELD(G::Map::ACTIVATE_GATE),
            FIELD(G::Map::SHOW_INFO_DIALOG),
            FIELD(G::Map::MAP_LOADED),
            FIELD(G::Map::MAP_UNLOADED),
            FIELD(G::Map::MAP_CROSSED),
            FIELD(G::Map::CHANGE_VISIBILITY),
            FIELD(G::Map::RECENTER_CAMERA),
            FIELD(G::Map::PICKUP_OBJECT),
            FIELD(G::Map::EXHAUST_INTERACTABLE),
            FIELD(G::Map::TIRGGER_ENTERED),
            FIELD(G::Map::OBJECT_INTERACTED),
            FIELD(G::Map::MAP_LEFT),
            FIELD(G::Map::MAP_ENTER),
            FIELD(G::Map::MAP_PROGRESS_CHANGED),
            FIELD(G::Map::MAP_OBJECT_EXHAUSTED),
            FIELD(G::Map::CURRENCY_ESTIMATE_LOSS),
            FIELD(G::Map::NO_MOVEMENT_POINTS),
            FIELD(G::Map::DANGER_ZONE_ENTERED),
            FIELD(G::Map::VIP_GATE_DISCOVERED),
            FIELD(G::Map::QUESTS_DISCOVERED),
            FIELD(G::Map::ARENA_DISCOVERED),
            FIELD(G::Map::SHOP_DISCOVERED),
            FIELD(G::Map::PREMIUM_ZONE_OPENED),
            FIELD(G::Map::ADVENTURE_CASTLE_DEFEATED),
            FIELD(G::Cards::PLAYER_CARD_CHANGED),
            FIELD(G::Cards::SPELL_CARD_CHANGED),
            FIELD(G::Cards::UNIT_CARD_CHANGED),
            FIELD(G::Cards::HERO_CARD_CHANGED),
            FIELD(G::Cards::HERO_ABILITY_LEVELUP),
            FIELD(G::Shop::SHOP_OPENED),
            FIELD(G::Shop::CURRENCY_REQUESTED),
            FIELD(G::Shop::CARD_OFFER_BOUGHT),
            FIELD(G::Shop::CURRENCY_BOUGHT),
            FIELD(G::Merchant::MERCHANT_PURCHASE),
            FIELD(G::TimedEvents::EVENT_FINISHED),
            FIELD(G::TimedEvents::EVENT_STARTED),
            FIELD(G::TimedEvents::EVENT_GAME_FINISHED),
            FIELD(G::Dungeons::DUNGEON_DISCOVERED),
            FIELD(G::Dungeons::DUNGEON_ENTRY_LEFT),
            FIELD(G::Dungeons::DUNGEON_FINISHED),
            FIELD(G::Dungeons::PROMOTION_GATE_OPENED),
            FIELD(G::Leaderboard::POSITION_CHANGED),
            FIELD(G::Leaderboard::LEADERBOARD_FINISHED),
            FIELD(G::Leaderboard::LEADERBOARD_FINISHED_POPUP),
            FIELD(G::Ads::BANNER_VIEW_CHANGED),
            FIELD(G::Adventure::ADVENTURE_GENERATED),
            FIELD(G::Adventure::PERKS_REROLLED),
            FIELD(G::Adventure::ADVENTURE_SHOP_ITEM_PURCHASED),
            FIELD(G::Adventure::ADVENTURE_HERO_PURCHASED),
            FIELD(G::Adventure::ADVENTURE_FINISHED),
            FIELD(G::Cinematic::CINEMATIC_PLAYED),
            FIELD(G::Cinematic::PLAY_CINEMATIC_FAILED),
            FIELD(G::Competitions::COMPETITIONS_SHOP_PURCHASED),
            FIELD(G::Competitions::COMPETITION_FINISHED),
            FIELD(G::Campaigns::CAMPAIGN_COMPLETED),
        };
        return all;
    }

#undef FIELD

    // The field's own name, without the group.
    std::string LastSegment(const std::string& qualified)
    {
        // Searching for the last single colon is enough, because it is the second half of the last
        // "::". "G::Map::MAP_LEFT" gives "MAP_LEFT", "G::GAME_STARTED" gives "GAME_STARTED", and a
        // name without a colon comes back whole.
        const auto colon = qualified.rfind(':');
        return colon == std::string::npos ? qualified : qualified.substr(colon + 1);
    }

    // Ties each channel's text to its field, so renaming one without the other fails here. That
    // matters because code elsewhere can build a channel from the name alone.
    TEST(ChannelIdTest, EveryChannelIsNamedAfterItsField)
    {
        const auto all = AllChannels();
        // Guards against entries dropped from the table, which would otherwise go untested
        // unnoticed. The assertion ends the test before the loop if the count is off.
        ASSERT_EQ(all.size(), 93u);
        for (const Named& named : all)
        {
            const std::string field = LastSegment(named.FieldName);
            // An expectation rather than an assertion, so one wrong channel does not hide the
            // others.
            EXPECT_EQ(named.Channel->ToString(), field) << named.FieldName;
            // The bus knows a channel only by the deterministic hash of that name.
            EXPECT_EQ(named.Channel->GetHashCode(),
                      Korvel::Framework::Core::Helpers::StringHelper::GetDeterministicHashCode(field))
                << named.FieldName;
        }
    }

    // Two channels with the same hash would be one channel to the bus, and listeners of one would
    // be called with the payload of the other.
    TEST(ChannelIdTest, AllNamesAndHashesAreDistinct)
    {
        std::set<std::string> names;
        // Counted apart from the names, since two different names can still give the same 32-bit
        // hash.
        std::set<int32_t> hashes;
        // The returned table lives until the loop ends, so the references into it stay valid.
        for (const Named& named : AllChannels())
        {
            names.insert(named.Channel->ToString());
            hashes.insert(named.Channel->GetHashCode());
        }
        // A set drops repeats, so a single duplicated name would leave 92 entries here. These
        // counts must match the one asserted for the table above.
        EXPECT_EQ(names.size(), 93u);
        EXPECT_EQ(hashes.size(), 93u);
    }
} // namespace
