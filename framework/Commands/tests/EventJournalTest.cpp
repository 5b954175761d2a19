/*
 * Checks how journals make themselves known through Messages: each announces itself on the connect
 * channel when constructed, and again when a connect request is published. Messages is shared
 * state, so the test resets it at both ends.
 */
#include "framework/Commands/EventJournal.h"

#include "framework/Core/Messages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Korvel::Framework::Commands::EventJournal;
using Korvel::Framework::Core::Messages;
using ::testing::ElementsAre;

namespace
{
    // The debug console's side: every announcement, in order.
    struct Console
    {
        std::vector<EventJournal*> Announced;
        void Heard(EventJournal* journal) { Announced.push_back(journal); }
    };
} // namespace

TEST(EventJournalTest, AJournalAnnouncesItselfWhenMadeAndWhenALateListenerAsksUntilItIsGone)
{
    Messages::Reset();
    Console early;
    Messages::Subscribe(EventJournal::CHANNEL_JOURNAL_CONNECT, {&early, &Console::Heard});
    auto first = std::make_unique<EventJournal>();
    EXPECT_THAT(early.Announced, ElementsAre(first.get()));
    EXPECT_TRUE(first->GetEventInfos().empty());

    auto second = std::make_unique<EventJournal>();
    Console late;
    Messages::Subscribe(EventJournal::CHANNEL_JOURNAL_CONNECT, {&late, &Console::Heard});
    // The late console missed both constructions, so what it hears comes from this request alone.
    Messages::Publish(EventJournal::CHANNEL_JOURNAL_REQUEST_CONNECT);
    EXPECT_THAT(late.Announced, ElementsAre(first.get(), second.get()));

    first.reset();
    late.Announced.clear();
    Messages::Publish(EventJournal::CHANNEL_JOURNAL_REQUEST_CONNECT);
    // The destroyed journal must no longer answer; otherwise listeners would receive a dangling
    // pointer.
    EXPECT_THAT(late.Announced, ElementsAre(second.get()));
    Messages::Reset();
}
