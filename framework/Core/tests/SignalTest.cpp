/*
 * Checks a signal's call order, duplicate handling, removal, changes made during a dispatch,
 * nesting and failure, plus its list of payload types. In most tests the fixture's listeners write
 * to one shared journal, so comparing that vector with an expected one shows who ran, with which
 * value and in what order. An entry is the listener's name and the value, with a star between them
 * when the one-shot method ran. Entries pile up across dispatches, so a test that checks in stages
 * clears the journal in between.
 */
#include "framework/Core/Signal.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace
{
    using Korvel::Framework::Core::Signal;

    // Callbacks with an identity: each method of each listener object is one callback.
    struct Listener
    {
        std::string Name;
        std::vector<std::string>* Journal;

        void Ordinary(int value) { Journal->push_back(Name + std::to_string(value)); }
        void Once(int value) { Journal->push_back(Name + "*" + std::to_string(value)); }
    };

    class SignalTest : public ::testing::Test
    {
    protected:
        using Callback = Signal<int>::Callback;

        // Builds a new delegate on each call. Removal and duplicate checks work only because two
        // delegates for the same object and method compare equal.
        Callback Ordinary(Listener& l) { return Callback(&l, &Listener::Ordinary); }
        Callback Once(Listener& l) { return Callback(&l, &Listener::Once); }

        std::vector<std::string> journal;
        // Each listener keeps the address of the journal, and callbacks keep the address of the
        // listener. The signal is declared last, so it is destroyed before the objects its
        // callbacks point to.
        Listener a{"a", &journal}, b{"b", &journal}, c{"c", &journal};
        Signal<int> signal;
    };

    TEST_F(SignalTest, CallsOrdinaryListenersInOrderThenOneShotOnes)
    {
        signal.AddOnce(Once(c));
        signal.AddListener(Ordinary(a));
        signal.AddListener(Ordinary(b));
        signal.Dispatch(1);
        signal.Dispatch(2);
        // c was added first but runs after a and b, and it is missing from the second dispatch
        // because its one-shot entry was used up by the first.
        EXPECT_EQ(journal, (std::vector<std::string>{"a1", "b1", "c*1", "a2", "b2"}));
    }

    TEST_F(SignalTest, DuplicatesAreRefusedPerListAndRemovalTouchesOnlyOrdinaryListeners)
    {
        signal.AddListener(Ordinary(a));
        signal.AddListener(Ordinary(a));
        signal.AddListener(Ordinary(b));
        signal.AddOnce(Ordinary(b)); // in both lists: called twice by the next dispatch
        signal.AddOnce(Once(c));
        signal.RemoveListener(Once(c)); // only a one-shot listener: stays
        signal.Dispatch(1);
        EXPECT_EQ(journal, (std::vector<std::string>{"a1", "b1", "b1", "c*1"}));

        journal.clear();
        signal.RemoveListener(Ordinary(a));
        signal.Dispatch(2);
        // The one-shot entry of b went with the first dispatch, so only its ordinary entry
        // answers: one b2, not two.
        EXPECT_EQ(journal, (std::vector<std::string>{"b2"}));
    }

    TEST_F(SignalTest, SeparateLambdasAreSeparateListeners)
    {
        int calls = 0;
        // Every call evaluates the lambda expression again. The delegates share code and captured
        // counter, yet none equals another.
        auto make = [&calls] { return Callback([&calls](int) { ++calls; }); };
        const Callback first = make();
        signal.AddListener(first);
        signal.AddListener(make());
        signal.RemoveListener(make()); // equal to neither
        signal.Dispatch(0);
        EXPECT_EQ(calls, 2);
        signal.RemoveListener(first); // the same delegate removes it
        signal.Dispatch(0);
        EXPECT_EQ(calls, 3);
    }

    TEST_F(SignalTest, ChangesDuringADispatchFollowTheSnapshotRules)
    {
        Listener late{"late", &journal};
        Listener onceLate{"onceLate", &journal};
        // The lambda captures by reference, so both late listeners must stay alive through every
        // dispatch in this test.
        signal.AddListener(Callback(
            [&](int)
            {
                journal.push_back("first");
                signal.RemoveListener(Ordinary(b)); // not yet reached: still called now
                signal.AddListener(Ordinary(late)); // not called by this dispatch
                signal.AddOnce(Once(onceLate));     // one-shot list is read later: called now
            }));
        signal.AddListener(Ordinary(b));
        signal.Dispatch(1);
        EXPECT_EQ(journal, (std::vector<std::string>{"first", "b1", "onceLate*1"}));

        journal.clear();
        // By now the ordinary list holds the lambda and late, while the one-shot list was used up
        // by the first dispatch.
        signal.RemoveListenerAll();
        signal.Dispatch(2);
        EXPECT_TRUE(journal.empty());
    }

    TEST_F(SignalTest, AOneShotThatAddsItselfAgainRunsOncePerDispatch)
    {
        int calls = 0;
        // Declared before it is assigned so that the lambda can capture it by reference. A capture
        // by value would copy the still empty callback.
        Callback again;
        again = Callback(
            [&](int)
            {
                ++calls;
                signal.AddOnce(again);
            });
        signal.AddOnce(again);
        signal.Dispatch(0);
        // The callback added during the call waits for the next dispatch. Otherwise this dispatch
        // would keep calling it without end.
        EXPECT_EQ(calls, 1);
        signal.Dispatch(0);
        EXPECT_EQ(calls, 2);
    }

    TEST_F(SignalTest, ANestedDispatchRunsCompletelyAndTakesTheOneShots)
    {
        int depth = 0;
        signal.AddListener(Callback(
            [&](int value)
            {
                journal.push_back("outer" + std::to_string(value));
                // Only the first call dispatches again; without the depth check the listener would
                // recurse forever.
                if (depth++ == 0)
                    signal.Dispatch(value + 1);
            }));
        signal.AddOnce(Once(c));
        signal.Dispatch(1);
        // The inner dispatch runs to its end first, giving outer2 and then c*2. When the outer one
        // reaches the one-shots, c is already gone, so there is no c*1.
        EXPECT_EQ(journal, (std::vector<std::string>{"outer1", "outer2", "c*2"}));
    }

    TEST_F(SignalTest, DispatchRemoveAllEmptiesBothLists)
    {
        signal.AddListener(Ordinary(a));
        signal.AddOnce(Once(b));
        signal.DispatchRemoveAll(1);
        signal.Dispatch(2);
        EXPECT_EQ(journal, (std::vector<std::string>{"a1", "b*1"}));
    }

    TEST_F(SignalTest, AThrowingCallbackEndsTheDispatch)
    {
        bool fail = true;
        signal.AddListener(Callback(
            [&](int)
            {
                if (fail)
                    throw std::runtime_error("listener failed");
            }));
        signal.AddListener(Ordinary(a));
        signal.AddOnce(Once(b));
        EXPECT_THROW(signal.Dispatch(1), std::runtime_error);
        // a was added after the throwing listener, so it is never reached.
        EXPECT_TRUE(journal.empty());

        // The one-shot list was not taken, so the next dispatch still calls it.
        fail = false;
        signal.Dispatch(2);
        EXPECT_EQ(journal, (std::vector<std::string>{"a2", "b*2"}));

        // A failure among the one-shots loses the ones not reached.
        journal.clear();
        // Takes away the lambda and a, so only one-shots could write to the journal from here on.
        signal.RemoveListenerAll();
        signal.AddOnce(Callback([](int) { throw std::runtime_error("once failed"); }));
        signal.AddOnce(Once(c));
        EXPECT_THROW(signal.Dispatch(3), std::runtime_error);
        signal.Dispatch(4);
        EXPECT_TRUE(journal.empty());
    }

    TEST_F(SignalTest, EmptyCallbacksAndOperators)
    {
        signal.AddListener(Callback());
        signal.RemoveListener(Callback());
        // The plain operators change the signal itself, just like the compound ones, so their
        // results can be ignored.
        signal + Ordinary(a);
        signal += Ordinary(b);
        signal.Dispatch(1);
        signal - Ordinary(a);
        signal -= Ordinary(b);
        signal.Dispatch(2);
        EXPECT_EQ(journal, (std::vector<std::string>{"a1", "b1"}));
    }

    TEST(Signal, ReportsItsPayloadTypes)
    {
        EXPECT_TRUE(Signal<>().GetTypes().empty());
        // The types are expected in the order of the template arguments.
        const std::vector<std::type_index> expected{typeid(int), typeid(std::string)};
        EXPECT_EQ((Signal<int, std::string>().GetTypes()), expected);
        int calls = 0;
        Signal<> plain;
        plain.AddListener(Engine::Delegate<void()>([&] { ++calls; }));
        plain.Dispatch();
        EXPECT_EQ(calls, 1);
    }
} // namespace
