/*
 * Checks that a timed component keeps its expiry moment in the prefs and fires its listener once
 * that moment has passed, and that the timer view mirrors the registry's lists. The component
 * tests share one prefs key: a test may write a moment there, then enables a component, runs
 * frames and compares the stored ticks with the fire count. What is stored must be in place before
 * the component is enabled, because enabling is when it is read or replaced.
 */
#include "game/Timers/TimedDelegateComponent.h"
#include "game/Timers/TimerManazerView.h"

#include "engine/assets/SceneDocument.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Core/TimeService.h"
#include "game/Timers/TimedComponentTypes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace Scripts::Runtime::Timers;
using Engine::TimeSpan;

namespace
{
    constexpr const char* Key = "Free_Gift_Timer";

    class TimedComponentTest : public ::testing::Test
    {
    protected:
        // A component as a scene would hold it: an hour's wait, looked at every frame.
        TimedDelegateComponent* Enable()
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Gift");
            // The object is inactive while the fields and the listener are set. Added to an active
            // object, the component could be enabled before it had its key and interval.
            object->SetActive(false);
            auto* timed = object->AddComponent<TimedDelegateComponent>();
            timed->SaveId = Key;
            timed->_RewardInterval = TimeSpan::FromHours(1);
            timed->OnTimerExpired.Add([this] { ++fired; });
            object->SetActive(true);
            return timed;
        }

        // Reads the number behind the colon, so {"_ticks":36000000000} gives 36000000000, as stoll
        // stops at the brace. Text without a colon, a missing key included, gives 0.
        int64_t StoredTicks() const
        {
            const std::string text = Engine::Storage::Prefs::GetString(Key);
            const size_t colon = text.find(':');
            return colon == std::string::npos ? 0 : std::stoll(text.substr(colon + 1));
        }

        // The store outlives the runtime: components save as the runtime destroys them.
        Engine::Storage::Testing::ScopedPrefs prefs;
        Engine::Testing::HeadlessRuntime runtime;
        Korvel::Framework::Core::TimeService clock;
        int fired = 0;
    };

    TEST_F(TimedComponentTest, AFirstEnableStoresTheMomentAFullIntervalAhead)
    {
        // Taken before enabling, so the stored moment may be slightly later; the tolerance of 1e8
        // ticks of 100 ns covers the time between.
        const int64_t expected = (clock.Now() + TimeSpan::FromHours(1)).Ticks();
        TimedDelegateComponent* timed = Enable();
        runtime.RunFrames(3);
        EXPECT_EQ(fired, 0);
        EXPECT_EQ(Engine::Storage::Prefs::GetString(Key).rfind("{\"_ticks\":", 0), 0u);
        EXPECT_NEAR(static_cast<double>(StoredTicks() - expected), 0, 1e8) << "within ten seconds";
        EXPECT_GT(timed->Remaining(), TimeSpan::FromMinutes(59));
    }

    TEST_F(TimedComponentTest, AMomentThatPassedWhileDisabledFiresOnceAtTheNextEnableAndAgainAfterARestart)
    {
        const int64_t past = (clock.Now() - TimeSpan::FromMinutes(5)).Ticks();
        Engine::Storage::Prefs::SetString(Key, "{\"_ticks\":" + std::to_string(past) + "}");
        TimedDelegateComponent* timed = Enable();
        runtime.RunFrames(5);
        EXPECT_EQ(fired, 1);
        // Fired is not stored: the next run fires the same moment again, until it is reset.
        Engine::DestroyNow(timed->Owner());
        // Destroying the component saves again, and the passed moment must survive that unchanged
        // for the second fire.
        EXPECT_EQ(StoredTicks(), past);
        timed = Enable();
        runtime.RunFrames(2);
        EXPECT_EQ(fired, 2);
        // A reset moves the moment a full interval ahead, so the following frames add no third
        // fire.
        timed->ResetTime();
        runtime.RunFrames(2);
        EXPECT_EQ(fired, 2);
        EXPECT_GT(StoredTicks(), past);
    }

    TEST_F(TimedComponentTest, AnUnreadableStoredMomentIsLoggedAndAFreshIntervalStarts)
    {
        Engine::Storage::Prefs::SetString(Key, "not a moment");
        Engine::Log::ScopedCapture log;
        TimedDelegateComponent* timed = Enable();
        runtime.RunFrames(2);
        EXPECT_TRUE(log.Contains("Cannot parse from Free_Gift_Timer Stack : ")) << testing::PrintToString(log.Lines());
        EXPECT_EQ(fired, 0);
        EXPECT_GT(timed->Remaining(), TimeSpan::FromMinutes(59));
        // StoredTicks gives 0 for the unreadable text, so a value beyond now proves that it was
        // overwritten.
        EXPECT_GT(StoredTicks(), clock.Now().Ticks());
    }

    TEST_F(TimedComponentTest, ASceneFilePlacesATimedComponentWithItsKeyAndWaits)
    {
        // The types must be registered before the scene is built, as the document names the
        // component through "$type".
        RegisterTimedComponentTypes();
        runtime->Scenes().RegisterBuilder("scenes/Gift",
                                          [](Engine::Scene& scene)
                                          {
                                              // Ticks are 100 ns: 36000000000 is the hour's wait
                                              // and 10000000 the one second between checks.
                                              Engine::SceneDocument::Parse(
                                                  R"({ "name": "Gift", "objects": [ { "name": "Gift", "components": [
                        { "$type": "TimedDelegateComponent", "SaveId": "Free_Gift_Timer",
                          "_RewardInterval": { "_ticks": 36000000000 }, "_CheckEvery": { "_ticks": 10000000 } } ] } ] })",
                                                  "scenes/Gift")
                                                  .Build(scene);
                                          });
        runtime->Scenes().LoadNow("scenes/Gift");
        runtime.RunFrames(1);
        auto* timed = Engine::World::Current()->FindObjectOfType<TimedDelegateComponent>();
        ASSERT_NE(timed, nullptr);
        EXPECT_EQ(timed->SaveId, Key);
        EXPECT_EQ(timed->_CheckEvery.TotalSeconds(), 1);
        EXPECT_NEAR(timed->Remaining().TotalHours(), 1, 0.01);
        EXPECT_TRUE(Engine::Storage::Prefs::HasKey(Key));
        // The registry is static, so the types registered here would otherwise still be there for
        // later tests.
        Engine::Reflect::TypeRegistry::Reset();
    }

    TEST(TimerManazerViewTest, WithoutARegistryTheViewStaysEmptyAndWithOneItMirrorsItsLists)
    {
        Engine::Testing::HeadlessRuntime runtime;
        // The inner catch checks the text and throws again, so that the outer macro can still
        // check the type.
        EXPECT_THROW(
            {
                try
                {
                    TimeManager::Instance();
                }
                catch (const std::logic_error& error)
                {
                    EXPECT_STREQ(error.what(), "aplikacia nieje z inicializovana");
                    throw;
                }
            },
            std::logic_error);
        // Created while no registry is set, this view must run its frames without throwing.
        auto* lonely = Engine::SceneObject::Create("Timers")->AddComponent<TimerManazerView>();
        runtime.RunFrames(2);
        EXPECT_TRUE(lonely->RunningItems.empty());

        TimeManager registry;
        registry.m_TimeManagerVO._RunningTimer["chest"] = TimerInfoVO{"chest", {}, "", 30, 60, false};
        TimeManager::SetInstance(&registry);
        auto* view = Engine::SceneObject::Create("Timers")->AddComponent<TimerManazerView>();
        runtime.RunFrames(2);
        ASSERT_EQ(view->RunningItems.size(), 1u);
        EXPECT_EQ(view->RunningItems[0]._Id, "chest");
        registry.m_TimeManagerVO._ExpiredTimer["gift"] = TimerInfoVO{"gift", {}, "", 0, 60, true};
        // No frame runs between this signal and the check, so the view has to copy the lists
        // during the call itself.
        registry.SignalRefresh.Invoke(&registry, nullptr);
        EXPECT_EQ(view->ExpiredItems.size(), 1u);
        // The runtime was declared before the registry and is destroyed after it. The views go
        // first, and the static instance is cleared, so that neither is left pointing at a dead
        // local.
        Engine::DestroyNow(view->Owner());
        Engine::DestroyNow(lonely->Owner());
        TimeManager::SetInstance(nullptr);
    }
} // namespace
