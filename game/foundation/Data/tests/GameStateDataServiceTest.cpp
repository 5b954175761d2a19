/*
 * Exercises the store through a preferences-backed storage: separate lists per type, defaults for
 * missing keys, a save on each set and a load on the next start. GameStart plays one run of the
 * game, and feeding one run's saved text into another imitates a restart. The last test works on a
 * bare list pair without the service.
 */
#include "game/Data/GameStateDataService.h"

#include "engine/storage/Prefs.h"
#include "framework/Persistence/DataStorage/BasicDataStorage.h"
#include "game/FoundationTesting/TestPersistenceContext.h"

#include <gtest/gtest.h>

#include <memory>

using Scripts::Runtime::Data::GameStateDataService;
using Scripts::Runtime::Firebase::Testing::TestPersistenceContext;

namespace
{
    // One start of the game: a container with the store, over a preferences store of its own
    // that holds what the last run saved.
    struct GameStart
    {
        explicit GameStart(const std::string& saved = {})
            : service(std::make_unique<
                      Korvel::Framework::Persistence::DataStorage::BasicDataStorage<GameStateDataService::Record>>(
                  GameStateDataService::PersistenceKey))
        {
            // The text must be in the preferences before the context starts, because the service
            // reads it only while starting.
            if (!saved.empty())
                Engine::Storage::Prefs::SetString(GameStateDataService::PersistenceKey, saved);
            context.Start({TestPersistenceContext::Descriptor(&service)});
        }

        TestPersistenceContext context;
        GameStateDataService service;
    };
} // namespace

TEST(GameStateDataService, EachTypeHasItsOwnListAndAMissingKeyGivesTheDefault)
{
    GameStart run;
    auto& store = run.service;
    store.SetValue("a", true);
    store.SetValue("a", 5);
    store.SetValue("name", "text, not a bool");

    bool flag = false;
    int32_t number = 0;
    std::string text;
    EXPECT_TRUE(store.TryGetValue("a", flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(store.TryGetValue("a", number));
    EXPECT_EQ(number, 5);
    EXPECT_TRUE(store.TryGetValue("name", text));
    EXPECT_EQ(text, "text, not a bool");
    EXPECT_FALSE(store.TryGetValue("name", flag)) << "the literal went to the text list";

    // The presets differ from the type defaults, so the checks below prove that a miss overwrites
    // the caller's variable.
    float ratio = 7.0f;
    text = "old";
    number = 9;
    EXPECT_FALSE(store.TryGetValue("missing", ratio));
    EXPECT_EQ(ratio, 0.0f);
    EXPECT_FALSE(store.TryGetValue("missing", text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(store.TryGetValue("A", number)) << "keys are case-sensitive";
    EXPECT_EQ(number, 0);
}

TEST(GameStateDataService, SettingAKeyAgainKeepsItsPlaceAndEverySetIsSavedForTheNextStart)
{
    std::string saved;
    {
        // The block ends the first run before the second begins, so only the saved text passes
        // between them.
        GameStart first;
        first.service.SetValue("offer_purchased_3", true);
        first.service.SetValue("CompetitionReward", false);
        // The key keeps index 0 and its value changes from true to false. Removing and appending
        // it instead would put CompetitionReward first in the saved text.
        first.service.SetValue("offer_purchased_3", false);
        first.service.SetValue("ratio", 0.25f);
        first.service.SetValue("reward", "chest");
        saved = Engine::Storage::Prefs::GetString(GameStateDataService::PersistenceKey);
        EXPECT_NE(saved.find(R"("boolKeyValuePairLists":{"Keys":["offer_purchased_3","CompetitionReward"],)"
                             R"("Values":[false,false]})"),
                  std::string::npos)
            << saved;
    }
    GameStart second(saved);
    // Starts as the opposite of the saved value, so the false checked below must have been written
    // by the lookup.
    bool flag = true;
    float ratio = 0;
    std::string text;
    EXPECT_TRUE(second.service.TryGetValue("offer_purchased_3", flag));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(second.service.TryGetValue("ratio", ratio));
    // 0.25 has an exact binary form, so plain equality holds after the trip through text.
    EXPECT_EQ(ratio, 0.25f);
    EXPECT_TRUE(second.service.TryGetValue("reward", text));
    EXPECT_EQ(text, "chest");
}

TEST(KeyValuePairLists, ListsThatDriftedApartLoseNothingAndGiveNoStrayValue)
{
    Scripts::Runtime::Data::IntKeyValuePairLists lists;
    lists.Keys = {"a", "b"};
    lists.Values = {1};
    int32_t value = 4;
    // Key b is at index 1 but Values has one entry, so the lookup counts as a miss and turns the
    // preset 4 into 0.
    EXPECT_FALSE(lists.TryGetValue("b", value));
    EXPECT_EQ(value, 0);
    // Values grows from one entry to two and index 1 becomes 2, while the 1 stored for a stays
    // untouched.
    lists.TrySetValue("b", 2);
    EXPECT_TRUE(lists.TryGetValue("b", value));
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(lists.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    lists.Clear();
    EXPECT_TRUE(lists.Keys.empty() && lists.Values.empty());
}
