/*
 * Checks the loading helpers against a headless runtime whose frames are run by hand, so each test
 * can say in which frame a load ends. The fixture registers one template, a Reward object under
 * "ui/Reward", and the tests load it through counting references. They cover the extra frame, the
 * user counts and who releases the asset, the errors logged for each kind of failure, and a
 * reference destroyed during its load.
 */
#include "framework/AddressableUtils/AddressablesExtensions.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/AddressableUtils/AssetReferenceAuto.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Addressables = Miskana::Game::Utils::AddressablesExtensions;

namespace
{
    class Reward : public Engine::Behaviour<Reward>
    {
    };
    // Not on the template, so asking for it makes a load succeed and the component search fail.
    class Missing : public Engine::Behaviour<Missing>
    {
    };

    class AddressablesExtensionsTest : public ::testing::Test
    {
    protected:
        AddressablesExtensionsTest()
        {
            Engine::TemplateRegistry::Register("ui/Reward",
                                               []
                                               {
                                                   auto* reward = Engine::SceneObject::CreateTemplate("Reward");
                                                   reward->AddComponent<Reward>();
                                                   return reward;
                                               });
        }
        // The registry is static and outlives the fixture, so it is emptied for the next test.
        ~AddressablesExtensionsTest() override { Engine::TemplateRegistry::Reset(); }

        // Must stay above the catalog member: members are initialised in order, and the current
        // catalogue belongs to the runtime.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Catalog& catalog = Engine::Catalog::Current();
    };
} // namespace

TEST_F(AddressablesExtensionsTest, SkippingAFrameEndsOneFrameLater)
{
    // Two references are needed: a second load through the same one would join the first operation
    // and not skip a frame.
    Utils::AssetReferenceAuto quick("ui/Reward");
    Utils::AssetReferenceAuto slow("ui/Reward");
    auto fast = Addressables::LoadObject<Engine::SceneObject>(quick, false);
    auto skipped = Addressables::LoadObject<Engine::SceneObject>(slow, true);
    runtime.RunFrames(1);
    ASSERT_TRUE(fast.IsCompleted());
    EXPECT_NE(fast.Result(), nullptr);
    EXPECT_FALSE(skipped.IsCompleted());
    runtime.RunFrames(1);
    ASSERT_TRUE(skipped.IsCompleted());
    // Both references give the same object, since they name the same key.
    EXPECT_EQ(skipped.Result(), fast.Result());
}

TEST_F(AddressablesExtensionsTest, TheAssetGoesWhenTheLastUserOfItsOwnLoadLetsGo)
{
    Utils::AssetReferenceAuto reference("ui/Reward");
    auto first = Addressables::LoadObject<Engine::SceneObject>(reference, false);
    auto second = Addressables::LoadObject<Engine::SceneObject>(reference, false);
    // Already 2 before a frame has run: each call reaches its first wait at once, having counted
    // itself.
    EXPECT_EQ(reference.LoadsInProgress(), 2);
    runtime.RunFrames(2);
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_EQ(reference.References(), 2);
    EXPECT_EQ(reference.LoadsInProgress(), 0);
    EXPECT_TRUE(reference.HasLoadedItself());
    // The second load joined the first one's operation, so the catalogue sees one user where the
    // reference counts two.
    EXPECT_EQ(catalog.UserCount("ui/Reward"), 1);

    // The count goes from 2 to 1 here and the asset stays; the next call brings it to 0 and
    // releases it.
    reference.UnloadAsset();
    EXPECT_TRUE(catalog.IsLoaded("ui/Reward"));
    reference.UnloadAsset();
    EXPECT_FALSE(catalog.IsLoaded("ui/Reward"));
    EXPECT_FALSE(reference.HasOperation());
}

TEST_F(AddressablesExtensionsTest, AnAssetLoadedElsewhereIsNeverReleasedByTheHelperUsers)
{
    Utils::AssetReferenceAuto reference("ui/Reward");
    // Started outside the helpers, so the helper finds an operation in place and does not mark the
    // load as the reference's own.
    reference.LoadAssetAsync<Engine::SceneObject>();
    auto load = Addressables::LoadGameObjectWithComponent<Reward>(reference);
    runtime.RunFrames(1);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_NE(load.Result(), nullptr);
    EXPECT_FALSE(reference.HasLoadedItself());
    // The count falls from 1 to 0, yet nothing is released, because the reference did not load the
    // asset through a helper.
    reference.UnloadAsset();
    EXPECT_TRUE(catalog.IsLoaded("ui/Reward"));
    EXPECT_TRUE(reference.HasOperation());
}

TEST_F(AddressablesExtensionsTest, FailuresAreLoggedAndEndWithNull)
{
    struct Case
    {
        std::string Key;
        bool ComponentForm;
        std::vector<std::string> Errors;
    };
    const std::string text = Engine::DemangledName(typeid(Engine::TextAsset));
    const std::string missing = Engine::DemangledName(typeid(Missing));
    // The errors are listed in the order Load logs them. An unknown key gives three, a known key
    // of the wrong type gives two, and a good load without the component gives one.
    const Case cases[] = {
        {"nowhere",
         false,
         {"error: Object reference doesn't have data for " + text, "error: Object loading Failed for " + text,
          "error: Object doesn't have component " + text}},
        {"ui/Reward",
         false,
         {"error: Object loading Failed for " + text, "error: Object doesn't have component " + text}},
        {"ui/Reward", true, {"error: GameObject doesn't have component " + missing}},
        {"nowhere",
         true,
         {"error: GameObject reference doesn't have data for type " + missing,
          "error: GameObject loading Failed for type " + missing,
          "error: GameObject doesn't have component " + missing}},
    };
    for (const auto& c : cases)
    {
        Engine::Log::ScopedCapture capture;
        // Made anew for each case, so the count starts at 0 and no operation is left over from the
        // case before.
        Utils::AssetReferenceAuto reference(c.Key);
        bool empty = false;
        if (c.ComponentForm)
        {
            auto load = Addressables::LoadGameObjectWithComponent<Missing>(reference);
            runtime.RunFrames(1);
            ASSERT_TRUE(load.IsCompleted());
            empty = load.Result() == nullptr;
        }
        else
        {
            auto load = Addressables::LoadObject<Engine::TextAsset>(reference, false);
            runtime.RunFrames(1);
            ASSERT_TRUE(load.IsCompleted());
            empty = load.Result() == nullptr;
        }
        EXPECT_TRUE(empty) << c.Key;
        std::vector<std::string> errors;
        // Only error lines are compared; other log output does not affect the result.
        for (const auto& line : capture.Lines())
            if (line.starts_with("error: "))
                errors.push_back(line);
        EXPECT_EQ(errors, c.Errors) << c.Key;
        // A failed load still leaves one user on the reference.
        EXPECT_EQ(reference.References(), 1) << c.Key;
    }
}

TEST_F(AddressablesExtensionsTest, AReferenceThatGoesAwayEndsTheLoadWithNull)
{
    Engine::Log::ScopedCapture capture;
    auto reference = std::make_unique<Utils::AssetReferenceSpriteAuto>("ui/Reward");
    auto load = Addressables::LoadObject<Engine::SceneObject>(*reference, false);
    // Destroyed while the load is waiting. On waking, Load finds the reference expired, logs the
    // warning and returns null without reading it.
    reference.reset();
    runtime.RunFrames(1);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_EQ(load.Result(), nullptr);
    EXPECT_TRUE(capture.Contains("went away"));
}
