/*
 * Feeds records with good and bad counts through the in-memory backend, a manager and a recorder,
 * and checks how a number with a declared range is loaded. Accepted values must write back to the
 * same text; refused ones must take the path of a damaged record, with an error that points to the
 * exact field.
 */
#include "PersistenceFixtures.h"

#include "framework/Persistence/PersistentObjectDefinition.h"
#include "framework/Persistence/SavedRange.h"

#include <gtest/gtest.h>

namespace PersistenceTests
{
    namespace
    {
        struct Squad
        {
            int32_t CardId = 0;
            // Both ends belong to the range: the cases below load 0 and 1000, and refuse -5 and
            // 1001.
            Korvel::Framework::Persistence::SavedRange<int32_t, 0, 1000> Count = 0;
        };

        struct SquadList
        {
            std::vector<Squad> Squads;
        };
    } // namespace
} // namespace PersistenceTests

template <> constexpr auto Engine::Reflect::Describe<PersistenceTests::Squad>()
{
    using T = PersistenceTests::Squad;
    return Record<T>("Squad").Field("CardId", &T::CardId).Field("Count", &T::Count);
}

template <> constexpr auto Engine::Reflect::Describe<PersistenceTests::SquadList>()
{
    using T = PersistenceTests::SquadList;
    return Record<T>("SquadList").Field("Squads", &T::Squads);
}

namespace PersistenceTests
{
    // A count inside its range loads as it was saved; one outside it, or not a whole number, makes
    // the record unreadable: the text is kept aside, the error names the field, the defaults are used.
    TEST(SavedRange, AValueOutsideItsRangeIsRefusedLikeADamagedRecord)
    {
        // Error texts are matched as parts of a log line, so some leave out the ending.
        // 18446744073709551615 is the largest unsigned 64-bit number; cut to 32 bits it would turn
        // into -1, so the message must show the number as written.
        const struct
        {
            std::string Count;
            // Empty: loads.
            std::string Error;
        } cases[] = {
            {"0", ""},
            {"1000", ""},
            {"7", ""},
            {"-5", "Squads[1].Count: -5 is out of range (it must be from 0 to 1000)"},
            {"1001", "Squads[1].Count: 1001 is out of range (it must be from 0 to 1000)"},
            {"2000000000", "Squads[1].Count: 2000000000 is out of range"},
            {"18446744073709551615", "Squads[1].Count: 18446744073709551615 is out of range"},
            {"1.5", "Squads[1].Count: expected a whole number"},
            {"\"7\"", "Squads[1].Count: expected a whole number"},
        };
        for (const auto& c : cases)
        {
            // Each case gets its own backend and manager, so a "_corrupt" copy from one cannot
            // affect the next.
            MemoryService service;
            PersistenceManager manager(service);
            // The tested count sits in the second squad, behind a valid one, so the error has to
            // give the right index, Squads[1].
            const std::string text = R"({"Squads":[{"CardId":1,"Count":3},{"CardId":2,"Count":)" + c.Count + "}]}";
            service.Store["Squads"] = text;
            Recorder<std::shared_ptr<SquadList>> squads("Squads");
            squads.RegisterToManager(manager);
            Engine::Log::ScopedCapture capture;
            // The cast yields null if the definition has another type, hence the check before it
            // is used.
            auto* definition = dynamic_cast<PersistentObjectDefinition<std::shared_ptr<SquadList>>*>(
                manager.ManagedObjects().Find("Squads"));
            ASSERT_NE(definition, nullptr);
            // Holds for refused values too: an unreadable record is handled inside the load and
            // does not fault the task. No awaiting is needed, as MemoryService finishes at once.
            EXPECT_TRUE(definition->LoadAsync().IsCompletedSuccessfully());
            if (c.Error.empty())
            {
                ASSERT_TRUE(squads.Loaded.has_value()) << c.Count;
                EXPECT_EQ((*squads.Loaded)->Squads.at(1).Count, std::stoi(c.Count));
                EXPECT_TRUE(ErrorLines(capture).empty()) << c.Count;
                EXPECT_EQ(service.Store.count("Squads_corrupt"), 0u);
                // It writes back as the plain number.
                squads.Save();
                // Compares the whole text, so field order and the untouched first squad are
                // checked along with the count.
                EXPECT_EQ(service.Store["Squads"], text);
                continue;
            }
            EXPECT_EQ(squads.Events, std::vector<std::string>{"OnLoadUnSuccessful"}) << c.Count;
            EXPECT_EQ(service.Store["Squads_corrupt"], text) << c.Count;
            const auto lines = ErrorLines(capture);
            ASSERT_FALSE(lines.empty()) << c.Count;
            EXPECT_NE(lines.back().find(c.Error), std::string::npos) << lines.back();
        }
    }
} // namespace PersistenceTests
