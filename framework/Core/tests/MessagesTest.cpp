/*
 * Checks the string hash and the message channels, in which an id leads to a list of subscribers
 * with one payload shape. The subscriptions are static state shared by the whole process, so the
 * fixture resets them around each test. Subscribers write to the fixture's journal, whose exact
 * content shows who was called, how often and in what order.
 */
#include "framework/Core/Messages.h"
#include "framework/Core/Helpers/StringHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    using namespace Korvel::Framework::Core;
    using Helpers::StringHelper::GetDeterministicHashCode;

    TEST(StringHelper, HashesUtf16CodeUnitsTheSameEverywhere)
    {
        // Pins the value itself: 'a' and 'c' go into one accumulator, 'b' into the other, and the
        // sum is read as a signed number.
        EXPECT_EQ(GetDeterministicHashCode("abc"), -320589142);
        EXPECT_EQ(GetDeterministicHashCode(""), 757602046);
        // The text is six bytes in UTF-8 but three UTF-16 units, one plus a surrogate pair, and
        // both overloads have to hash those units.
        EXPECT_EQ(GetDeterministicHashCode("\u00E9\U0001F600"), GetDeterministicHashCode(u"\u00E9\U0001F600"));
        EXPECT_NE(GetDeterministicHashCode("ab"), GetDeterministicHashCode("ba"));
    }

    class MessagesTest : public ::testing::Test
    {
    protected:
        // Resetting on both sides keeps out leftovers of earlier tests and drops delegates that
        // point into this one before its objects are gone.
        void SetUp() override { Messages::Reset(); }
        void TearDown() override { Messages::Reset(); }

        std::vector<std::string> journal;
    };

    // Does not own the journal; each callback leaves a different mark, so the entries tell which
    // one ran.
    struct Subscriber
    {
        std::vector<std::string>* Journal;
        void OnNumber(int value) { Journal->push_back("n" + std::to_string(value)); }
        void OnFlag(bool value) { Journal->push_back(value ? "true" : "false"); }
        void OnPing() { Journal->push_back("ping"); }
    };

    TEST_F(MessagesTest, PublishReachesSubscribersOnceEachInOrder)
    {
        const MessageChannel<int> channel("SCORE");
        Subscriber first{&journal}, second{&journal};
        Messages::Publish(channel, 1); // nobody listens: lost
        Messages::Subscribe(channel, {&first, &Subscriber::OnNumber});
        // Same object and same method as before, so this adds nothing and "n2" appears only once.
        Messages::Subscribe(channel, {&first, &Subscriber::OnNumber});
        Messages::Subscribe(channel,
                            Engine::Delegate<void(int)>([&](int v) { journal.push_back("x" + std::to_string(v)); }));
        Messages::Publish(channel, 2);
        EXPECT_EQ(journal, (std::vector<std::string>{"n2", "x2"}));

        journal.clear();
        Messages::Unsubscribe(channel, {&first, &Subscriber::OnNumber});
        // Differs from the removed delegate only in its object, and removing it must do nothing.
        Messages::Unsubscribe(channel, {&second, &Subscriber::OnNumber}); // never subscribed
        Messages::Publish(channel, 3);
        EXPECT_EQ(journal, (std::vector<std::string>{"x3"}));
    }

    TEST_F(MessagesTest, ChannelsWithTheSameIdShareTheirSubscribers)
    {
        Subscriber subscriber{&journal};
        // Subscribing and publishing use separate temporary channels, so only the id can connect
        // them.
        Messages::Subscribe(MessageChannel<int>("SHARED"), {&subscriber, &Subscriber::OnNumber});
        Messages::Publish(MessageChannel<int>("SHARED"), 7);
        EXPECT_EQ(journal, (std::vector<std::string>{"n7"}));

        const MessageChannel<> plain("SHARED");
        const MessageChannel<int> typed("SHARED");
        EXPECT_TRUE(plain == typed);
        EXPECT_EQ(plain.GetHashCode(), typed.GetHashCode());
        EXPECT_EQ(typed.ToString(), "SHARED");
        EXPECT_EQ(MessageChannel<>("").GetHashCode(), 757602046);
    }

    // The first subscription fixes the shape behind a key; other shapes are ignored silently.
    TEST_F(MessagesTest, AChannelOfAnotherShapeCanNeitherSubscribeNorPublish)
    {
        Subscriber subscriber{&journal};
        const MessageChannel<int> numbers("X");
        const MessageChannel<bool> flags("X");
        Messages::Publish(flags, true); // before any subscription: creates nothing
        Messages::Subscribe(numbers, {&subscriber, &Subscriber::OnNumber});
        Messages::Subscribe(flags, {&subscriber, &Subscriber::OnFlag});
        Messages::Publish(flags, true);
        // Unsubscribing in the wrong shape must leave the number subscriber in place, as the next
        // publish shows.
        Messages::Unsubscribe(flags, {&subscriber, &Subscriber::OnFlag});
        Messages::Publish(numbers, 5);
        EXPECT_EQ(journal, (std::vector<std::string>{"n5"}));

        // Clearing keeps the shape: the first shape subscribes again, the other still not.
        journal.clear();
        Messages::ClearAll();
        Messages::Publish(numbers, 6);
        EXPECT_TRUE(journal.empty());
        // Tried before the numbers on purpose: if clearing had freed the key, this call would
        // claim it and "n8" would be missing.
        Messages::Subscribe(flags, {&subscriber, &Subscriber::OnFlag});
        Messages::Subscribe(numbers, {&subscriber, &Subscriber::OnNumber});
        Messages::Publish(flags, false);
        Messages::Publish(numbers, 8);
        EXPECT_EQ(journal, (std::vector<std::string>{"n8"}));
    }

    TEST_F(MessagesTest, PublishingBeforeSubscriptionLeavesTheKeyFree)
    {
        Subscriber subscriber{&journal};
        Messages::Publish(MessageChannel<int>("FREE"), 1);
        // Like the publish before it, this must not fix the shape to int, or the bool subscription
        // would be ignored.
        Messages::Unsubscribe(MessageChannel<int>("FREE"), {&subscriber, &Subscriber::OnNumber});
        Messages::Subscribe(MessageChannel<bool>("FREE"), {&subscriber, &Subscriber::OnFlag});
        Messages::Publish(MessageChannel<bool>("FREE"), true);
        EXPECT_EQ(journal, (std::vector<std::string>{"true"}));
    }

    TEST_F(MessagesTest, CallbacksMayPublishAndChangeSubscriptionsWhilePublished)
    {
        const MessageChannel<> ping("PING");
        const MessageChannel<int> score("SCORE");
        Subscriber later{&journal}, removed{&journal};
        Messages::Subscribe(
            ping, Engine::Delegate<void()>(
                      [&]
                      {
                          journal.push_back("first");
                          Messages::Unsubscribe(ping, {&removed, &Subscriber::OnPing}); // still called by this publish
                          Messages::Subscribe(ping, {&later, &Subscriber::OnPing});     // not called by this publish
                          Messages::Subscribe(score, {&later, &Subscriber::OnNumber});  // a new key mid-publish
                          Messages::Publish(score, 1);
                      }));
        // Subscribed after the callback above, so it is still waiting for its turn when that
        // callback removes it.
        Messages::Subscribe(ping, {&removed, &Subscriber::OnPing});
        Messages::Publish(ping);
        // The nested publish finishes inside the callback, which puts "n1" before "ping"; that
        // "ping" comes from `removed`.
        EXPECT_EQ(journal, (std::vector<std::string>{"first", "n1", "ping"}));

        journal.clear();
        // The callback repeats its two subscriptions, but duplicates are ignored, so no entry is
        // doubled.
        Messages::Publish(ping);
        EXPECT_EQ(journal, (std::vector<std::string>{"first", "n1", "ping"})); // now `later`, not `removed`
    }
} // namespace
