// The offer times a returning player's save holds stay with their schedulers when the start
// scene's installer names more of them.
#include "game/Boothstrap/SpecialOffersInstaller.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Testing/ManualClock.h"
#include "game/FoundationTesting/FakeGameStateData.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/RecordsTesting/SpecialOfferSchedulerFixtures.h"
#include "game/Shop/ZelvanSpecialOffersAggregator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
    using Korvel::Framework::Shop::SpecialOffers::SpecialOffersAggregateData;
    using Scripts::Runtime::Boothstrap::SpecialOffersInstaller;
    using Scripts::Runtime::Shop::ZelvanSpecialOffersAggregator;
    using Json = Engine::Reflect::Json::Any;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // The shipped start scene's offer installer, its fields read as the scene reads them.
    SpecialOffersInstaller* ShippedInstaller()
    {
        // Anything but a JSON object gives a null result, which the test turns into a failed
        // assertion before it uses the installer.
        Json component = SpecialOffersTesting::ShippedOffersInstaller();
        if (!component.is_object())
            return nullptr;
        // "$type" tells the scene reader which component to create and is not a field of the
        // installer, so it is taken out before the fields are filled.
        component.erase("$type");
        auto* installer = Engine::SceneObject::Create("Offers")->AddComponent<SpecialOffersInstaller>();
        Engine::Reflect::FieldJson::Populate(component.dump(), *installer);
        return installer;
    }
} // namespace

// Guards the rule that a saved time belongs to a key and not to a position. The shipped list may
// be longer than the old one or in another order, and each old time must still reach the scheduler
// with the same key.
TEST(SpecialOfferTimesTest, AnOldSavesTimesLandOnTheSameSchedulersOfTheShippedStartScene)
{
    Engine::Testing::HeadlessRuntime runtime;
    Korvel::Framework::Testing::ManualClock clock;
    Scripts::Testing::FakeGameStateData gameState;
    Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
    context.Start({Descriptor(&clock), Descriptor(&gameState)});

    // A save from before the order was kept: one time per place of that order.
    const std::vector<std::string>& oldOrder = SpecialOffersInstaller::UnkeptOrder();
    SpecialOffersAggregateData saved;
    // Three hours matches none of the whole-day ages below, so the last loop can tell this time
    // from one that belongs to a place.
    saved.LastOfferShow = clock.Now() - Engine::TimeSpan::FromHours(3);
    std::vector<Korvel::Framework::Core::Serialization::SerializableDateTime> oldTimes;
    // Each place gets its own age, one day for place 0, two days for place 1 and so on, so a time
    // that lands on the wrong scheduler shows up as a mismatch.
    for (size_t place = 0; place < oldOrder.size(); ++place)
        oldTimes.emplace_back(clock.Now() - Engine::TimeSpan::FromDays(static_cast<double>(place + 1)));
    saved.LastOfferAddedBySystem = oldTimes;
    // Stored under the aggregator's own key, and before the aggregator is initialized and started,
    // because it takes its saved state from there.
    Engine::Storage::Prefs::SetString(ZelvanSpecialOffersAggregator::PersistenceKey,
                                      Engine::Reflect::FieldJson::ToJson(saved));

    SpecialOffersInstaller* installer = ShippedInstaller();
    ASSERT_NE(installer, nullptr);
    const std::vector<std::string> keys = installer->OfferSettingKeys();
    // Keys and settings are matched by index, so the two lists must be equally long.
    ASSERT_EQ(keys.size(), installer->OfferSettings().size());
    // The schedulers only keep times here; they are not asked for offers.
    ZelvanSpecialOffersAggregator aggregator(SpecialOffersInstaller::OfferSettingsList(keys.size(), nullptr));
    // The second list says which key each saved time belongs to when the save itself names none.
    // It must be given before Initialize and OnStart.
    aggregator.SetSystemKeys(keys, oldOrder);
    aggregator.Initialize(context);
    aggregator.OnStart();

    for (size_t place = 0; place < oldOrder.size(); ++place)
    {
        const std::string& key = oldOrder[place];
        if (key.rfind("m_", 0) == 0)
            continue; // an empty slot then: its time was nobody's
        const auto found = std::find(keys.begin(), keys.end(), key);
        ASSERT_NE(found, keys.end()) << key << " is still shipped";
        // The position in the shipped list, which need not equal the old place. Reading
        // OfferSystems()[place] instead would be right only while both orders agree.
        const auto index = static_cast<size_t>(found - keys.begin());
        EXPECT_EQ(aggregator.OfferSystems()[index].LastOfferAdded(), oldTimes[place].DateTime()) << key;
    }
    for (size_t index = 0; index < keys.size(); ++index)
    {
        // A key without an old place has no time of its own. Its scheduler starts from the time
        // the last offer was shown, here three hours ago.
        if (std::find(oldOrder.begin(), oldOrder.end(), keys[index]) == oldOrder.end())
        {
            EXPECT_EQ(aggregator.OfferSystems()[index].LastOfferAdded(), saved.LastOfferShow.DateTime())
                << keys[index] << " is new to the save";
        }
    }
}
