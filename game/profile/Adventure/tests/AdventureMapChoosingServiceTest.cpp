/*
 * Checks which map id the service picks from the pools whose conditions hold at the moment of the
 * choice. Each test adds pools through the fixture, builds the service over them and scripts the
 * random draw, so the expected map follows from plain numbers. The switch returned for a pool is
 * shared with the condition inside that pool's settings, which lets a test open the pool after the
 * service has been built.
 */
#include "game/Adventure/AdventureMapChoosingService.h"

#include "engine/core/Random.h"
#include "framework/Commands/Conditions/Condition.h"
#include "game/Conditions/ConditionDefinition.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/Settings/AdventureMapPoolSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

using Scripts::Runtime::Adventure::AdventureMapChoosingService;
using Scripts::Runtime::Settings::AdventureMapPoolSettings;

namespace
{
    // A value the test sets, asked anew at every choice.
    struct Switch
    {
        bool Value = false;
    };

    // Reads the switch through the shared pointer and keeps no copy of the flag, so a flip reaches
    // conditions that already exist.
    class SwitchCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit SwitchCondition(std::shared_ptr<Switch> value) : m_Switch(std::move(value)) {}
        bool IsTrue() override { return m_Switch->Value; }
        std::string_view TypeName() const override { return "SwitchCondition"; }

    private:
        std::shared_ptr<Switch> m_Switch;
    };

    class SwitchDefinition final : public Scripts::Runtime::Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(SwitchDefinition, Scripts::Runtime::Conditions::ConditionDefinition);

        // Shares the switch with the test. GetCondition makes a new condition over it at each
        // call, so it doesn't matter whether one is made before or after a flip.
        explicit SwitchDefinition(std::shared_ptr<Switch> value) : m_Switch(std::move(value)) {}
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override
        {
            return std::make_shared<SwitchCondition>(m_Switch);
        }

    private:
        std::shared_ptr<Switch> m_Switch;
    };

    class AdventureMapChoosingServiceTest : public ::testing::Test
    {
    protected:
        // Draws are scripted through static calls, outside the fixture, so they are reset here to
        // keep one test's draws from reaching the next.
        ~AdventureMapChoosingServiceTest() override { Engine::Random::Reset(); }

        std::shared_ptr<Switch> AddPool(std::vector<int32_t> mapIds, bool open)
        {
            auto pool = std::make_shared<AdventureMapPoolSettings>();
            auto condition = std::make_shared<Switch>();
            condition->Value = open;
            pool->PoolCondition = Scripts::Runtime::Conditions::ConditionCollection(
                Scripts::Runtime::Rewards::ConditionType::And, {{std::make_shared<SwitchDefinition>(condition), true}});
            pool->MapIds = std::move(mapIds);
            m_Pools.push_back(pool);
            return condition;
        }

        std::unique_ptr<AdventureMapChoosingService> Service(bool initialize = true)
        {
            // The service receives raw pointers. The shared pointers in m_Pools keep the settings
            // alive, and as a fixture member that list outlives a service held by a test body.
            std::vector<const AdventureMapPoolSettings*> pools;
            for (const auto& pool : m_Pools)
                pools.push_back(pool.get());
            auto service = std::make_unique<AdventureMapChoosingService>(std::move(pools));
            if (initialize)
                service->Initialize(m_Context);
            return service;
        }

    private:
        std::vector<std::shared_ptr<AdventureMapPoolSettings>> m_Pools;
        Scripts::Testing::FakeGameContext m_Context;
    };
} // namespace

TEST_F(AdventureMapChoosingServiceTest, TheMapIsDrawnFromTheMapsOfTheOpenPoolsRepeatsKept)
{
    AddPool({1, 2}, true);
    AddPool({3}, false);
    AddPool({2}, true);
    const auto service = Service();
    // Candidates [1, 2, 2]: map 2 takes two thirds of the draws.
    for (const auto& [draw, map] : std::vector<std::pair<float, int32_t>>{{0.0f, 1}, {0.3f, 1}, {0.34f, 2}, {0.99f, 2}})
    {
        // With three candidates the first third of the range belongs to map 1. The draws 0.3 and
        // 0.34 lie on either side of 1/3, so they pin that border.
        Engine::Random::ScriptDraws({draw});
        EXPECT_EQ(service->ChooseMap(), map) << draw;
    }
}

TEST_F(AdventureMapChoosingServiceTest, ThePoolConditionsAreAskedAtEveryChoice)
{
    AddPool({1}, true);
    const auto later = AddPool({5}, false);
    const auto service = Service();
    // The same draw is used twice. With one candidate 0.9 can only give map 1; once the second
    // pool opens, the candidates are [1, 5] and 0.9 falls in the upper half, which is map 5.
    Engine::Random::ScriptDraws({0.9f});
    EXPECT_EQ(service->ChooseMap(), 1);
    later->Value = true;
    Engine::Random::ScriptDraws({0.9f});
    EXPECT_EQ(service->ChooseMap(), 5);
}

TEST_F(AdventureMapChoosingServiceTest, PoolsNeverSetUpChooseNoneAndNoOpenMapFails)
{
    AddPool({1}, false);
    // The only pool is closed in both checks, so the difference comes from Initialize alone:
    // without it the choice gives 0, with it an empty candidate list throws.
    EXPECT_EQ(Service(false)->ChooseMap(), 0);
    EXPECT_THROW(Service()->ChooseMap(), std::out_of_range);
}
