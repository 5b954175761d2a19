/*
 * Checks how delegates compare, how they treat targets that have gone, and how an event calls its
 * listeners. Delegates are built from member functions, free functions and closures; events hold
 * them in order and find them again by equality, which is what makes removal work. Lists of
 * strings and call counters show what ran.
 */
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    struct Recorder
    {
        std::vector<std::string>* Log;
        void A() { Log->push_back("A"); }
        void B() { Log->push_back("B"); }
        int Value(int x) const { return x * 2; }
    };

    // Offers both things a delegate can use to skip a target: shared ownership, which reveals that
    // the memory has gone, and IsDestroyed for a target still in memory.
    struct Tracked : std::enable_shared_from_this<Tracked>
    {
        int Calls = 0;
        bool Destroyed = false;
        void Hit() { ++Calls; }
        bool IsDestroyed() const { return Destroyed; }
    };

    // Shared by the whole program, so a test must reset it before counting.
    int s_FreeCalls = 0;
    void Free()
    {
        ++s_FreeCalls;
    }
} // namespace

TEST(Delegate, EqualityFollowsTargetAndMethod)
{
    std::vector<std::string> log;
    Recorder r1{&log}, r2{&log};
    using D = Engine::Delegate<void()>;

    EXPECT_EQ(D(&r1, &Recorder::A), D(&r1, &Recorder::A));
    EXPECT_NE(D(&r1, &Recorder::A), D(&r1, &Recorder::B));
    EXPECT_NE(D(&r1, &Recorder::A), D(&r2, &Recorder::A));
    EXPECT_EQ(D(&Free), D(&Free));
    EXPECT_NE(D(&Free), D(&r1, &Recorder::A));

    auto lambda = [&log] { log.push_back("L"); };
    D first(lambda), second(lambda);
    // A copy keeps the identity of the closure it came from, which is how a stored lambda can
    // later be removed from an event.
    D copy = first;
    EXPECT_EQ(first, copy);
    EXPECT_NE(first, second) << "two delegates made from closures are distinct listeners";

    Engine::Delegate<int(int)> constMember(&r1, &Recorder::Value);
    EXPECT_EQ(constMember(21), 42);
    EXPECT_FALSE(static_cast<bool>(D()));
    // The cast gives the null a function pointer type; the resulting delegate counts as empty.
    EXPECT_FALSE(static_cast<bool>(D(static_cast<void (*)()>(nullptr))));
}

TEST(Delegate, SkipsTargetsThatAreGoneOrDestroyed)
{
    auto target = std::make_shared<Tracked>();
    Engine::Delegate<void()> d(target.get(), &Tracked::Hit);
    d();
    EXPECT_EQ(target->Calls, 1);

    target->Destroyed = true;
    EXPECT_FALSE(d.IsAlive());
    d();
    EXPECT_EQ(target->Calls, 1);

    target.reset();
    d(); // must not touch freed memory
    EXPECT_FALSE(d.IsAlive());

    Tracked unowned; // not held by a shared_ptr: not tracked, always called
    Engine::Delegate<void()> plain(&unowned, &Tracked::Hit);
    plain();
    EXPECT_EQ(unowned.Calls, 1);
}

TEST(Event, InvokesInOrderOverASnapshot)
{
    std::vector<std::string> log;
    Recorder r{&log};
    Engine::Event<> event;
    Engine::Delegate<void()> b(&r, &Recorder::B);
    // Changes the event while it is being invoked. The running pass still works from the old list,
    // so B is not called until the next Invoke.
    Engine::Delegate<void()> adder = [&]
    {
        log.push_back("adder");
        event.Add(b);
        event.Remove(Engine::Delegate<void()>(&r, &Recorder::A));
    };

    event += Engine::Delegate<void()>(&r, &Recorder::A);
    event += adder;
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "adder"}));

    log.clear();
    // The first pass left adder and B in the list, so only B remains after this.
    event.Remove(adder);
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"B"}));

    event += b; // duplicates are kept, like a C# event
    log.clear();
    event.Invoke();
    EXPECT_EQ(log.size(), 2u);
    // Each Remove takes out one entry: two succeed for the two copies of B, and the third finds
    // nothing.
    EXPECT_TRUE(event.Remove(b));
    EXPECT_TRUE(event.Remove(b));
    EXPECT_FALSE(event.Remove(b));
    s_FreeCalls = 0;
    event += &Free;
    event.Invoke();
    EXPECT_EQ(s_FreeCalls, 1);
}
