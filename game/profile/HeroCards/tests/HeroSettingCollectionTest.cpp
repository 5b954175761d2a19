/*
 * Takes a hero collection through its life cycle: JSON text fills a new asset,
 * CompleteDeserialization finishes loading, Initialize makes the references readable and
 * DeInitialize empties them again. Iteration must follow the order of m_Entries and yield each
 * entry's m_Reference as key. The second Initialize guards against references piling up across
 * restarts.
 */
#include "game/HeroCards/HeroSettingCollection.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/FieldJson.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Settings/SettingContext.h"

#include <gtest/gtest.h>

namespace
{
    // Keeps the iteration order, so a comparison checks the order as well as the keys.
    std::vector<std::string> Keys(const Scripts::Cards::HeroSettingCollection& collection)
    {
        std::vector<std::string> keys;
        for (const auto& reference : collection)
            keys.push_back(reference.Key());
        return keys;
    }
} // namespace

TEST(HeroSettingCollectionTest, EachEntryGivesOneReferenceWhichGoesWithItsEntry)
{
    Engine::Testing::HeadlessRuntime runtime;
    auto castle = Engine::DataAsset::Create<Scripts::Cards::HeroSettingCollection>();
    Engine::Reflect::FieldJson::Populate(R"({"ID": "OMJQWHzMzf0DqHsKI3C45w", "m_Entries": [
        {"m_Name": "Ayla", "m_Guid": "l9Z8HT2JYrJ4y9eXg3XrDg", "m_Reference": "assets/cards/Ayla"},
        {"m_Name": "Cato", "m_Guid": "rPC-oLSqQ1Meqp-2Sv7nvA", "m_Reference": "assets/cards/Cato"}]})",
                                         *castle);
    castle->CompleteDeserialization();
    Korvel::Framework::Settings::SettingContext context;

    castle->Initialize("Settings/Heroes/Castle", &context);
    EXPECT_EQ(Keys(*castle), (std::vector<std::string>{"assets/cards/Ayla", "assets/cards/Cato"}));
    // rfind from position 0 can match at the start alone, so 0 means the directory has this
    // prefix, spelled exactly as here.
    EXPECT_EQ(castle->GetAssetDirectory().rfind("Assets/_ScriptableObejcts/Cards/Heroes/", 0), 0u);

    castle->DeInitialize();
    EXPECT_TRUE(Keys(*castle).empty()) << "the references go with their entries";
    castle->Initialize("Settings/Heroes/Castle", &context);
    EXPECT_EQ(Keys(*castle).size(), 2u) << "a second initialization lists each hero once";
    castle->DeInitialize();
}
