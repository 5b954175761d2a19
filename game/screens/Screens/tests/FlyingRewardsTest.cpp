/*
 * Exercises RewardHelper::SpawnRewardGraphics from the call to the landing of its icons. The
 * helper locates a ZelvanScreenHolder in the scene and puts the icons under it, where Icons()
 * finds them by their FlyObjectEffect. The fixture registers the icon template and creates a
 * holder before each test, then clears the shared cache and template registry afterwards. Frames
 * last 0.1 s.
 */
#include "game/Screens/FlyObjectEffect.h"
#include "game/Screens/Rewards/RewardHelper.h"
#include "game/Screens/ZelvanScreenHolder.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Cashe/LoadResourcesCache.h"
#include "framework/Components/PoolablePointGraphic.h"

#include <gtest/gtest.h>

#include <vector>

using Scripts::Runtime::Screens::FlyObjectEffect;
using Scripts::Runtime::Screens::ZelvanScreenHolder;
using Scripts::UI::Rewards::RewardHelper;

namespace
{
    class FlyingRewardsTest : public ::testing::Test
    {
    protected:
        FlyingRewardsTest()
        {
            // Cleared before the template is registered as well as in the destructor, so that
            // nothing loaded by an earlier test can stand in for this test's template.
            Korvel::Framework::Core::Cashe::LoadResourcesCache::Reset();
            RewardHelper::RegisterTemplate();
            holder = Holder();
        }
        ~FlyingRewardsTest() override
        {
            Korvel::Framework::Core::Cashe::LoadResourcesCache::Reset();
            Engine::TemplateRegistry::Reset();
        }

        // Static and repeatable, so a test can build a second holder after destroying the first.
        // The screen root is a child of the holder and is wired by hand.
        static ZelvanScreenHolder* Holder()
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("ScreenHolder");
            auto* made = object->AddComponent<ZelvanScreenHolder>();
            Engine::SceneObject* root = Engine::SceneObject::Create("Screens", object);
            made->m_ScreenRootTransform = root->AddComponent<Engine::UI::LayoutRect>();
            return made;
        }

        // Looks only at direct children of the holder. The "Screens" root is one of them too, but
        // it has no FlyObjectEffect and is passed over. The pointers are plain ones, so they must
        // not be used once the icons have landed and been destroyed.
        std::vector<Engine::SceneObject*> Icons() const
        {
            std::vector<Engine::SceneObject*> icons;
            Engine::Transform* root = holder->GetTransform();
            for (size_t at = 0; at < root->ChildCount(); ++at)
                if (root->GetChild(at)->Owner()->GetComponent<FlyObjectEffect>() != nullptr)
                    icons.push_back(root->GetChild(at)->Owner());
            return icons;
        }

        Engine::Testing::HeadlessRuntime runtime{0.1};
        ZelvanScreenHolder* holder = nullptr;
        int landed = 0;
    };
} // namespace

TEST_F(FlyingRewardsTest, FiveIconsBendInTurnLandOnceAndAreGoneOnLanding)
{
    const Engine::Color tint{1, 0.5f, 0, 1};
    RewardHelper::SpawnRewardGraphics(
        {10, 20, 0}, {300, 400, 0}, nullptr, [this] { ++landed; }, 0.5f, 5, tint);
    runtime.RunFrames(1);
    const auto icons = Icons();
    ASSERT_EQ(icons.size(), 5u);
    std::vector<int> bends;
    for (Engine::SceneObject* icon : icons)
    {
        bends.push_back(icon->GetComponent<FlyObjectEffect>()->BouncesOnPath);
        EXPECT_EQ(icon->GetComponent<Engine::UI::Image>()->GetColor(), tint);
        EXPECT_TRUE(icon->ActiveSelf());
    }
    // The bend count alternates with the icon's index: even icons get 1, odd ones get 2.
    EXPECT_EQ(bends, (std::vector<int>{1, 2, 1, 2, 1}));
    EXPECT_EQ(landed, 0);
    // With the frame before, 1.3 s have passed, enough for all five icons to land. The counter
    // still reads 1, so the callback belongs to one icon and not to each of them.
    runtime.RunFrames(12);
    EXPECT_EQ(landed, 1) << "when icon 0 lands, and only then";
    EXPECT_TRUE(Icons().empty()) << "every icon is destroyed as it lands";
}

TEST_F(FlyingRewardsTest, WithoutATintTheTemplatesColourStaysAndNoCountSpawnsNothing)
{
    RewardHelper::SpawnRewardGraphics(
        {}, {100, 0, 0}, nullptr, [this] { ++landed; }, 0.9f, 0);
    // Runs as long as the landing test does, so a late icon or callback would have shown up by
    // now.
    runtime.RunFrames(12);
    EXPECT_TRUE(Icons().empty());
    EXPECT_EQ(landed, 0) << "no icon, no landing";

    // The tint argument is left out here, which keeps the template's white. The empty callback is
    // also accepted.
    RewardHelper::SpawnRewardGraphics({}, {100, 0, 0}, nullptr, {}, 0.9f, 1);
    runtime.RunFrames(1);
    ASSERT_EQ(Icons().size(), 1u);
    EXPECT_EQ(Icons()[0]->GetComponent<Engine::UI::Image>()->GetColor(), Engine::Color::White());
    EXPECT_EQ(Icons()[0]->GetTransform()->LocalPosition().x, 0.0f) << "icon 0 starts where the gain happened";
}

TEST_F(FlyingRewardsTest, ANewScreenHolderIsFoundAfterTheOldOneIsGone)
{
    // This first spawn makes the helper find the original holder, so the test covers replacing a
    // known holder and not just a first lookup.
    RewardHelper::SpawnRewardGraphics({}, {100, 0, 0}, nullptr, {}, 0.9f, 1);
    runtime.RunFrames(1);
    EXPECT_EQ(RewardHelper::ScreenManager().Get(), holder);
    Engine::Destroy(holder->Owner());
    // The frame lets the destruction take effect before a new holder is made.
    runtime.RunFrames(1);
    ZelvanScreenHolder* reloaded = Holder();
    RewardHelper::SpawnRewardGraphics({}, {100, 0, 0}, nullptr, {}, 0.9f, 2);
    runtime.RunFrames(1);
    EXPECT_EQ(RewardHelper::ScreenManager().Get(), reloaded);
    // Icons() reads through this member, which still points at the destroyed holder until it is
    // replaced here.
    holder = reloaded;
    EXPECT_EQ(Icons().size(), 2u);
}
