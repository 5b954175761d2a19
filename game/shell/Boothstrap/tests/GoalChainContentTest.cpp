// The single goal chain as the start-up scene ships it: found by its scene entry, its goals read
// from their files, and run as a player meets them.
#include "ShippedContentFixture.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Json.h"
#include "engine/runtime/SceneManager.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Core/DependencyDescriptor.h"
#include "game/Boothstrap/GameContent.h"
#include "game/Boothstrap/QuestSystemsInstaller.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/Quests/GoalConditions/ProgressGoalConditions.h"
#include "game/Quests/ZelvanGoalSystem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
    using Json = Engine::Reflect::Json::Any;
    using Scripts::Runtime::Quests::ZelvanGoalSystem;

    class GoalChainContentTest : public BoothstrapTesting::ShippedContentTest
    {
    protected:
        // The shipped start-up scene's quests installer, alone under a GameContext, and the chain
        // it names, a root of its own that outlives the scene.
        static std::string ShippedChainObject()
        {
            const Json startup = StartupScene();
            Json quests;
            for (const Json& child : startup.at("objects").at(0).at("children"))
                if (child.at("name") == "Quests")
                    quests = child;
            Json objects = Json::array({Json{{"name", "GameContext"}, {"children", Json::array({quests})}}});
            for (const Json& root : startup.at("objects"))
                if (root.at("name") == "Goals")
                    objects.push_back(root);
            return Json{{"name", "Startup"}, {"objects", objects}}.dump();
        }
    };
} // namespace

// The start-up scene carries the chain, filed as a service by the quests installer, under its
// save key: a first battle won, then three more, then five more again and again, each paid by its
// chest; the hub's bar walks it as the player wins.
TEST_F(GoalChainContentTest, TheShippedChainRunsFromTheFirstVictoryToItsRecurringGoal)
{
    Engine::Scene* scene = Load(ShippedChainObject());
    ASSERT_NE(scene, nullptr);
    auto* chain = dynamic_cast<ZelvanGoalSystem*>(ZelvanGoalSystem::Chain::Instance());
    ASSERT_NE(chain, nullptr) << "the start-up scene names the chain";
    EXPECT_EQ(chain->Key(), "Goal_System");
    EXPECT_EQ(chain->Owner()->GetTransform()->Parent(), nullptr) << "kept across scene loads, so a root";
    Scripts::Testing::InMemoryBattleProgress progress;
    Scripts::Testing::FakeGameContext context;
    context.DependencyManager().Register(
        Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(&progress));
    auto* installer =
        scene->GetRootObjects().at(0)->GetComponentInChildren<Scripts::Runtime::Boothstrap::QuestSystemsInstaller>();
    ASSERT_NE(installer, nullptr);
    installer->RegisterServices(context);
    EXPECT_EQ(context.ServiceLocator().Get<Scripts::Runtime::Quests::IZelvanGoalSystem>(),
              static_cast<Scripts::Runtime::Quests::IZelvanGoalSystem*>(chain))
        << "the context files the chain as a service";

    struct Shipped
    {
        int32_t Id;
        int32_t Target;
        bool Recurring;
        const char* Chest;
    };
    const std::vector<Shipped> shipped{
        {101, 1, false, "WoodenChest"}, {102, 3, false, "WoodenChest"}, {103, 5, true, "SilverChest"}};
    ASSERT_EQ(chain->Goals.size(), shipped.size());
    for (size_t i = 0; i < shipped.size(); ++i)
    {
        const auto& goal = chain->Goals[i];
        ASSERT_TRUE(goal) << i;
        EXPECT_EQ(goal->Id(), shipped[i].Id);
        EXPECT_EQ(goal->ValueToAchieve, shipped[i].Target);
        EXPECT_EQ(goal->IsRecuring, shipped[i].Recurring);
        ASSERT_NE(goal->RewardChest(), nullptr) << goal->Id();
        EXPECT_EQ(goal->RewardChest()->Name(), shipped[i].Chest);
        EXPECT_FALSE(goal->GoalName().empty());
    }

    // The quest systems bring up the shared battles-won condition as the context starts them;
    // here the test does.
    auto* condition =
        dynamic_cast<Scripts::Game::GoalConditions::BattlesWonGoalCondition*>(chain->Goals[0]->Condition.Get());
    ASSERT_NE(condition, nullptr);
    condition->Initialize(context);

    const auto claimWhenWon = [&](int32_t wins, int32_t expectedNext)
    {
        auto active = ZelvanGoalSystem::GetActiveGoal();
        ASSERT_NE(active, nullptr);
        EXPECT_FALSE(active->Value.IsFinished) << active->Id();
        progress.State.BattlesWon += wins;
        active = ZelvanGoalSystem::GetActiveGoal();
        ASSERT_TRUE(active->Value.IsFinished) << active->Id();
        chain->ProcessNextGoal(*active);
        ASSERT_NE(ZelvanGoalSystem::GetActiveGoal(), nullptr);
        EXPECT_EQ(ZelvanGoalSystem::GetActiveGoal()->Id(), expectedNext);
    };
    claimWhenWon(1, 102);
    claimWhenWon(3, 103);
    claimWhenWon(5, 103);
    EXPECT_EQ(ZelvanGoalSystem::GetActiveGoal()->Value.Value, 0) << "the recurring goal starts over";
}
