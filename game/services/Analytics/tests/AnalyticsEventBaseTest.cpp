/*
 * Checks events built from parameter definitions and the repository that keeps a text per event
 * name. DefinedEvent turns a list of name and getter pairs into a real event, which FakeAnalytics
 * records, while the repository tests write slots, read them back and carry the saved text over to
 * a second context. Together they fix when getters run, how names are lowered and what is left
 * after a failure or a restart.
 */
#include "game/Analytics/AnalyticsEventBase.h"

#include "engine/storage/Prefs.h"
#include "game/Analytics/AnalyticsRepository.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/ServicesTesting/FakeAnalytics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using Scripts::Runtime::Analytics::AnalyticsEventData;
using Scripts::Runtime::Analytics::AnalyticsRepository;
using Scripts::Runtime::Analytics::AnalyticsValue;
using Scripts::Runtime::Firebase::Testing::TestPersistenceContext;
using ::testing::ElementsAre;

namespace
{
    using GameContext = Scripts::Runtime::Boothstrap::IZelvanGameContext;

    // A kind whose parameters are the definitions it is given.
    class DefinedEvent final : public Scripts::Runtime::Analytics::AnalyticsEventWithStorageBase<GameContext>
    {
    public:
        DefinedEvent(Scripts::Runtime::Analytics::IAnalyticsEventProvider* provider,
                     Scripts::Runtime::Analytics::IAnalyticsRepository* repository, const ParamDefinitions& definitions)
            : AnalyticsEventWithStorageBase(provider, repository, definitions)
        {
        }
        std::string EventName() const override { return "defined"; }
        void Initialize(GameContext&) override {}

        using AnalyticsEventWithStorageBase::CreateEvent;
        using AnalyticsEventWithStorageBase::Load;
        using AnalyticsEventWithStorageBase::Save;
    };

    // Flattens the slots to "name=text" in stored order, so one comparison covers content and
    // order.
    std::vector<std::string> Slots(const AnalyticsRepository& repository)
    {
        std::vector<std::string> slots;
        for (const AnalyticsEventData& slot : repository.Data().Data)
            slots.push_back(slot.EventName + "=" + slot.JsonData);
        return slots;
    }
} // namespace

TEST(AnalyticsEventBase, DefinedParametersAreSentLowerCasedAfterTheSession)
{
    Scripts::Testing::FakeAnalytics analytics;
    int gold = 10;
    DefinedEvent defined(
        &analytics, nullptr,
        {{"Gold", [&] { return AnalyticsValue(gold); }}, {"arena_ID", [] { return AnalyticsValue(3); }}});
    // The getter holds gold by reference and the value changes after construction, so the 12 in
    // the event shows that getters run on sending.
    gold = 12;
    defined.SendEvent();
    ASSERT_EQ(analytics.Backend.Events.size(), 1u);
    // The session comes first, then the definitions in their given order. "Gold" is lowered, while
    // "arena_ID" already starts small and keeps its capitals.
    EXPECT_EQ(analytics.Backend.Events[0].ToString(), "defined: session_guid=session, gold=12, arena_ID=3");

    // Added straight to an event, a name keeps its capital.
    auto direct = defined.CreateEvent();
    // CreateEvent has already filled in the defined parameters. "Gold" is accepted beside "gold"
    // because names are compared with their case.
    direct.AddParam("Gold", 5).Track();
    EXPECT_EQ(analytics.Backend.Events[1].ToString(), "defined: session_guid=session, gold=12, arena_ID=3, Gold=5");
}

TEST(AnalyticsEventBase, TheNameRuleLowersOnlyTheFirstCharacter)
{
    using Scripts::Runtime::Analytics::FirstCharToLower;
    // Covers a lowered capital, an empty name, a name that needs no change and one whose inner
    // capital must stay.
    const std::pair<std::string, std::string> cases[] = {
        {"Gold", "gold"}, {"", ""}, {"quest_ID", "quest_ID"}, {"DataId", "dataId"}};
    for (const auto& [name, lowered] : cases)
        EXPECT_EQ(FirstCharToLower(name), lowered);
}

TEST(AnalyticsEventBase, AFailingGetterSendsNothingAndRaisesNothing)
{
    Scripts::Testing::FakeAnalytics analytics;
    // The working getter comes first, so a partly filled event would show up if it were sent
    // regardless of the failure.
    DefinedEvent defined(&analytics, nullptr,
                         {{"fine", [] { return AnalyticsValue(1); }},
                          {"broken", []() -> AnalyticsValue { throw std::runtime_error("no state yet"); }}});
    EXPECT_NO_THROW(defined.SendEvent());
    EXPECT_TRUE(analytics.Backend.Events.empty());
}

TEST(AnalyticsEventBase, ANameDefinedTwiceFailsAtConstruction)
{
    Scripts::Testing::FakeAnalytics analytics;
    const auto one = [] { return AnalyticsValue(1); };
    // The two names differ until the first letter is lowered; both then read "gold" and clash in
    // the constructor, before anything is sent.
    EXPECT_THROW(DefinedEvent(&analytics, nullptr, {{"gold", one}, {"Gold", one}}), std::invalid_argument);
}

TEST(AnalyticsRepository, BeforeInitNothingIsStoredAndEverySlotReadsEmpty)
{
    AnalyticsRepository repository;
    // Without Init the update is dropped silently, and neither Load nor Clear throws.
    repository.Update({"slot", "text"});
    EXPECT_EQ(repository.Load("slot"), "");
    EXPECT_TRUE(repository.Data().Data.empty());
    EXPECT_NO_THROW(repository.Clear());
}

TEST(AnalyticsRepository, SlotsAreOverwrittenKeptInFirstWriteOrderAndSurviveARestart)
{
    // Declared outside the block so that this text alone passes from the first run to the second.
    std::string saved;
    {
        TestPersistenceContext context;
        context.Start({});
        AnalyticsRepository repository;
        repository.Init(context);
        Scripts::Testing::FakeAnalytics analytics;
        DefinedEvent defined(&analytics, &repository, {});
        // "b" is written twice around the event's own slot, to show that an overwrite keeps its
        // original place.
        repository.Update({"b", "1"});
        defined.Save("{\"n\":1}");
        repository.Update({"b", "2"});
        // An empty text still takes up a slot, listed as "c=", although Load cannot tell it from a
        // missing one.
        repository.Update({"c", ""});
        EXPECT_THAT(Slots(repository), ElementsAre("b=2", "defined={\"n\":1}", "c="));
        EXPECT_EQ(defined.Load(), "{\"n\":1}");
        EXPECT_EQ(repository.Load("c"), "") << "an empty text reads as nothing stored";
        EXPECT_EQ(repository.Load("missing"), "");
        // No explicit save comes between the updates and this read, so the updates themselves must
        // have brought the stored text up to date.
        saved = Engine::Storage::Prefs::GetString(AnalyticsRepository::PersistenceKey);
    }
    // These member names are part of the stored format, which a later run has to read again.
    EXPECT_NE(saved.find("\"Data\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"EventName\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"JsonData\""), std::string::npos) << saved;

    TestPersistenceContext restarted;
    // The saved text goes in before Start and Init, so the fresh repository finds it when it
    // loads.
    Engine::Storage::Prefs::SetString(AnalyticsRepository::PersistenceKey, saved);
    restarted.Start({});
    AnalyticsRepository repository;
    repository.Init(restarted);
    EXPECT_THAT(Slots(repository), ElementsAre("b=2", "defined={\"n\":1}", "c="));

    repository.Clear();
    EXPECT_TRUE(repository.Data().Data.empty());
    EXPECT_EQ(repository.Load("b"), "");
}
