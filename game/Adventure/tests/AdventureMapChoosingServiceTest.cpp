/*
 * Checks how a map is chosen from pools whose conditions can be open or closed. The fixture owns
 * the pools and builds a service over raw pointers to them, while scripted random draws make each
 * choice predictable. A test adds its pools first, then builds the service, then scripts one draw
 * before each choice that reaches the random step.
 */
#include "game/Adventure/AdventureMapChoosingService.h"

#include "engine/core/Random.h"
#include "game/Settings/AdventureMapPoolSettings.h"
#include "game/Testing/FakeGameContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using Scripts::Runtime::Adventure::AdventureMapChoosingService;
using Scripts::Runtime::Settings::AdventureMapPoolSettings;

namespace
{
    // A condition whose value the test sets, asked anew at every choice.
    class SwitchCondition final : public Scripts::Runtime::Rewards::ICondition
    {
    public:
        explicit SwitchCondition(bool value) : Value(value) {}
        void SetContext(Korvel::Framework::Core::ILocator<Engine::RootType>*) override {}
        bool IsTrue() const override { return Value; }
        bool Value;
    };

    class AdventureMapChoosingServiceTest : public ::testing::Test
    {
    protected:
        // The scripted draws are static state of Engine::Random, so without this reset leftovers
        // could reach the next test.
        ~AdventureMapChoosingServiceTest() override { Engine::Random::Reset(); }

        std::shared_ptr<SwitchCondition> AddPool(std::vector<int32_t> mapIds, bool open)
        {
            auto pool = std::make_shared<AdventureMapPoolSettings>();
            auto condition = std::make_shared<SwitchCondition>(open);
            pool->PoolCondition.Conditions.push_back({condition, true});
            pool->MapIds = std::move(mapIds);
            m_Pools.push_back(pool);
            return condition;
        }

        std::unique_ptr<AdventureMapChoosingService> Service(bool initialize = true)
        {
            // The service receives bare pointers. They stay valid because m_Pools belongs to the
            // fixture, which outlives the services local to a test body.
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
        // With three candidates, 0.3 * 3 = 0.9 still falls on the first entry, while 0.34 * 3 =
        // 1.02 reaches the second.
        Engine::Random::ScriptDraws({draw});
        EXPECT_EQ(service->ChooseMap(), map) << draw;
    }
}

TEST_F(AdventureMapChoosingServiceTest, ThePoolConditionsAreAskedAtEveryChoice)
{
    AddPool({1}, true);
    const auto later = AddPool({5}, false);
    const auto service = Service();
    Engine::Random::ScriptDraws({0.9f});
    EXPECT_EQ(service->ChooseMap(), 1);
    // Flipping the shared condition opens the pool without a new service. The same draw of 0.9 now
    // picks from [1, 5] and lands on the second entry.
    later->Value = true;
    Engine::Random::ScriptDraws({0.9f});
    EXPECT_EQ(service->ChooseMap(), 5);
}

TEST_F(AdventureMapChoosingServiceTest, PoolsNeverSetUpChooseNoneAndNoOpenMapFails)
{
    AddPool({1}, false);
    // Without Initialize the answer is 0 and no exception, even though the sole pool is closed.
    EXPECT_EQ(Service(false)->ChooseMap(), 0);
    EXPECT_THROW(Service()->ChooseMap(), std::out_of_range);
}
