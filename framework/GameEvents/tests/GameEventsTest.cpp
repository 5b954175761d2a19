/*
 * Tests the event and set assets and the initial state of the event aggregator. The event tests
 * compare a log written by the listeners, which shows both who was called and in what order. The
 * set test compares the asset's authored list with the working copy that its operations use.
 */
#include "framework/GameEvents/EventAggregator.h"
#include "framework/GameEvents/GameEvent.h"
#include "framework/GameEvents/RuntimeSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Korvel::Framework::GameEvents::ScriptableObjects;

namespace
{
    class ScoreEvent : public GameEvent<ScoreEvent, int>
    {
    };

    // An ordinary object with a method to call. ScoreEvent::Listener is a different type: the
    // delegate that binds such an object to OnScore.
    class Listener : public std::enable_shared_from_this<Listener>
    {
    public:
        Listener(std::string name, std::vector<std::string>& log) : m_Name(std::move(name)), m_Log(log) {}
        void OnScore(int score) { m_Log.push_back(m_Name + " " + std::to_string(score)); }

    private:
        std::string m_Name;
        std::vector<std::string>& m_Log;
    };

    class GoalSet : public Engine::DataAssetOf<GoalSet, RuntimeSet<std::string>>
    {
    };
} // namespace

TEST(GameEventTest, ListenersJoinOnceAndAreCalledLastAddedFirst)
{
    std::vector<std::string> log;
    auto a = std::make_shared<Listener>("A", log);
    auto b = std::make_shared<Listener>("B", log);
    auto c = std::make_shared<Listener>("C", log);
    auto event = Engine::DataAsset::Create<ScoreEvent>();
    // The operator changes the event itself and returns it as its own class, so no second event is
    // made.
    ScoreEvent& typed = *event + ScoreEvent::Listener(a.get(), &Listener::OnScore);
    EXPECT_EQ(&typed, event.get());
    *event += ScoreEvent::Listener(b.get(), &Listener::OnScore);
    *event += ScoreEvent::Listener(c.get(), &Listener::OnScore);
    *event += ScoreEvent::Listener(a.get(), &Listener::OnScore);
    // The second delegate for a equals the first and is refused, giving 3 rather than 4. It also
    // keeps its old place, so A is still called last.
    EXPECT_EQ(event->ListenerCount(), 3u);

    event->Invoke(7);
    EXPECT_EQ(log, (std::vector<std::string>{"C 7", "B 7", "A 7"}));

    *event - ScoreEvent::Listener(b.get(), &Listener::OnScore);
    log.clear();
    event->Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"C 1", "A 1"}));
}

TEST(GameEventTest, ChangesDuringARaiseDoNotDisturbIt)
{
    auto event = Engine::DataAsset::Create<ScoreEvent>();
    std::vector<std::string> log;
    ScoreEvent::Listener late([&log](int) { log.push_back("late"); });
    ScoreEvent::Listener first([&log](int) { log.push_back("first"); });
    // Declared empty first, so the lambda can capture it by reference and later pass its own
    // delegate to Unlisten.
    ScoreEvent::Listener self;
    self = ScoreEvent::Listener(
        [&](int)
        {
            log.push_back("self");
            event->Unlisten(self);
            event->Listen(late);
        });
    event->Listen(first);
    event->Listen(self);
    // The walk starts with self at index 1, which turns the list from first, self into first,
    // late. It then goes on to index 0, so late, now at index 1, waits for the next raise.
    event->Invoke(0);
    EXPECT_EQ(log, (std::vector<std::string>{"self", "first"}));
    log.clear();
    event->Invoke(0);
    EXPECT_EQ(log, (std::vector<std::string>{"late", "first"}));
}

TEST(GameEventTest, CopiesOfTheAssetDoNotShareListeners)
{
    auto event = Engine::DataAsset::Create<ScoreEvent>();
    event->Listen(ScoreEvent::Listener([](int) {}));
    auto copy = Engine::DataAsset::Instantiate(*event);
    EXPECT_EQ(copy->ListenerCount(), 0u);
}

TEST(RuntimeSetTest, WorksOnACopyThatStartsWithTheAuthoredItems)
{
    auto asset = Engine::DataAsset::Create<GoalSet>();
    // Set before the first operation, because that is when the working copy takes over the
    // authored items.
    asset->m_Objects = {"authored"};
    asset->Add("one");
    asset->Add("one");
    asset->Remove("absent");
    EXPECT_EQ(asset->Get(), (std::vector<std::string>{"authored", "one"}));
    EXPECT_EQ(asset->m_Objects, std::vector<std::string>{"authored"});

    // Refers to the working copy's own vector, so adding "two" to "authored" and "one" makes its
    // size 3.
    auto& live = asset->Get();
    asset->Add("two");
    EXPECT_EQ(live.size(), 3u);
    asset->Remove("authored");
    asset->Clear();
    EXPECT_TRUE(asset->Get().empty());
    EXPECT_EQ(asset->m_Objects, std::vector<std::string>{"authored"});
}

TEST(EventAggregatorTest, StartsEmpty)
{
    using namespace Korvel::Framework::GameEvents::EventAggregator;
    EventAggregatorService service;
    IEventAggregatorService& asService = service;
    Korvel::Framework::Core::IService& asIService = asService;
    (void)asIService;
    EXPECT_TRUE(service.HandlersDictionary().empty());
    EXPECT_TRUE(service.PropagationFlags().empty());
    EXPECT_EQ(static_cast<int>(HandlerPriority::Normal), 1);
}
