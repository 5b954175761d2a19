/*
 * Tests how an asset reference is resolved, instantiated and released, using a headless runtime
 * and a catalog rooted in the test fixtures. Synchronous lookups answer at once and may fill a
 * slot the caller owns, while asynchronous ones advance only when a test runs frames. HasOperation
 * and UserCount then show whether the reference holds a load of its own, which is what separates a
 * cached answer from a real one.
 */
#include "game/Utils/AssetReferenceExtension.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/assets/TextAsset.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace
{
    using Engine::AssetRef;
    using Engine::TextAsset;
    namespace AssetReferenceExtension = Scripts::Runtime::Utils::AssetReferenceExtension;

    // Key of a text fixture whose content is "Welcome, commander."; tests compare that text to
    // prove the real asset was loaded.
    constexpr const char* Greeting = "texts/greeting";

    // An asset of another type than the one loaded.
    class Portrait final : public Engine::DataAssetOf<Portrait>
    {
    };

    class AssetReferenceExtensionTest : public testing::Test
    {
    protected:
        // The constructor body runs after the members are made, so m_Catalog is already bound
        // here.
        AssetReferenceExtensionTest() { m_Catalog.SetContentRoot(std::string(ZELVAN_TEST_DIR) + "/fixtures/content"); }
        // Templates are registered through static calls and would otherwise reach the next test,
        // where "ui/Badge" may be registered again. The body runs before the members are
        // destroyed, so the runtime still exists.
        ~AssetReferenceExtensionTest() override { Engine::TemplateRegistry::Reset(); }

        // Declared first because members are built in this order: the runtime exists before
        // Catalog::Current() is asked for, and it is destroyed last.
        Engine::Testing::HeadlessRuntime m_Runtime;
        Engine::Catalog& m_Catalog = Engine::Catalog::Current();
        Engine::CancellationTokenSource m_Token;
    };

    TEST_F(AssetReferenceExtensionTest, SynchronousResolutionLoadsOnceIntoTheSlot)
    {
        AssetRef reference(Greeting);
        std::shared_ptr<TextAsset> slot;

        // The requested type is deduced from the slot, which is empty here, so this call has to
        // load.
        const auto first = AssetReferenceExtension::GetOrLoadAsset(&reference, slot);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->Text(), "Welcome, commander.");
        EXPECT_EQ(slot, first);
        // The reference's load counts as one user; the pointer copied into the slot does not add
        // another.
        EXPECT_EQ(m_Catalog.UserCount(Greeting), 1);

        // The second call answers from the slot and leaves the reference alone.
        reference.ReleaseAsset();
        EXPECT_EQ(AssetReferenceExtension::GetOrLoadAsset(&reference, slot), first);
        // Had the call gone through the reference, it would have an operation again.
        EXPECT_FALSE(reference.HasOperation());
    }

    TEST_F(AssetReferenceExtensionTest, ADestroyedObjectInTheSlotCountsAsEmpty)
    {
        Engine::TemplateRegistry::Register("ui/Badge", [] { return Engine::SceneObject::CreateTemplate("Badge"); });
        AssetRef reference("ui/Badge");
        Engine::SceneObject* stale = Engine::SceneObject::Create("Stale");
        // The slot shares ownership, so the C++ object outlives DestroyNow. It is then non-null
        // yet destroyed, a state that a plain pointer test would take for a usable asset.
        std::shared_ptr<Engine::SceneObject> slot =
            std::static_pointer_cast<Engine::SceneObject>(stale->shared_from_this());
        Engine::DestroyNow(stale);
        ASSERT_TRUE(slot->IsDestroyed());

        const auto resolved = AssetReferenceExtension::GetOrLoadAsset(&reference, slot);
        ASSERT_NE(resolved, nullptr);
        EXPECT_EQ(resolved->Name(), "Badge");
        // The stale object has been replaced in the slot, so later calls get the new one.
        EXPECT_EQ(slot, resolved);
    }

    TEST_F(AssetReferenceExtensionTest, BlankReferencesGiveNullWithoutALoad)
    {
        // Blank covers both an empty key and one made only of white space.
        for (const char* key : {"", "   ", "\t\n"})
        {
            AssetRef reference(key);
            std::shared_ptr<TextAsset> slot;
            // The three ways of resolving run on the same reference, so the one HasOperation check
            // at the end covers them all.
            EXPECT_EQ(AssetReferenceExtension::GetOrLoadAsset(&reference, slot), nullptr);
            EXPECT_EQ(AssetReferenceExtension::GetOrLoadAssetNoCache<TextAsset>(&reference), nullptr);
            const auto async = AssetReferenceExtension::GetOrLoadAssetAsync<TextAsset>(&reference, m_Token.Token());
            // No frame has been run, so the task must have been complete when it was returned.
            ASSERT_TRUE(async.IsCompleted());
            EXPECT_EQ(async.Result(), nullptr);
            // The quotes make a blank key visible in the failure message.
            EXPECT_FALSE(reference.HasOperation()) << "'" << key << "'";
        }

        std::shared_ptr<TextAsset> slot;
        EXPECT_EQ(AssetReferenceExtension::GetOrLoadAsset<TextAsset>(nullptr, slot), nullptr);
    }

    TEST_F(AssetReferenceExtensionTest, AFailedLoadGivesNullAndIsNotRetried)
    {
        AssetRef reference("texts/missing");
        std::shared_ptr<TextAsset> slot;

        EXPECT_EQ(AssetReferenceExtension::GetOrLoadAsset(&reference, slot), nullptr);
        // The failed operation stays on the reference, and that is how later calls can tell that a
        // load was already tried.
        EXPECT_EQ(reference.OperationHandle().Status(), Engine::AssetStatus::Failed);
        // This copy of the handle identifies the first attempt for the comparison at the end.
        const Engine::AssetOpBase failed = reference.OperationHandle();

        EXPECT_EQ(AssetReferenceExtension::GetOrLoadAssetNoCache<TextAsset>(&reference), nullptr);
        const auto async = AssetReferenceExtension::GetOrLoadAssetAsync<TextAsset>(&reference, m_Token.Token());
        ASSERT_TRUE(async.IsCompleted());
        EXPECT_EQ(async.Result(), nullptr);
        // A retry would have put a new operation here, and the handles would differ.
        EXPECT_EQ(reference.OperationHandle(), failed);
    }

    TEST_F(AssetReferenceExtensionTest, ALoadedAssetOfAnotherTypeIsACastError)
    {
        AssetRef reference(Greeting);
        // Loading as TextAsset first leaves the reference with a finished load whose asset is no
        // Portrait, so the next call meets the wrong type rather than a missing asset.
        const auto loaded = AssetReferenceExtension::GetOrLoadAssetNoCache<TextAsset>(&reference);
        ASSERT_NE(loaded, nullptr);

        std::shared_ptr<Portrait> slot;
        // The slot asks for a Portrait; the mismatch is thrown instead of being hidden as null.
        EXPECT_THROW(AssetReferenceExtension::GetOrLoadAsset(&reference, slot), std::bad_cast);

        // The asynchronous form does not raise: it gives what a load for that type gives.
        const auto async = AssetReferenceExtension::GetOrLoadAssetAsync<Portrait>(&reference, m_Token.Token());
        ASSERT_TRUE(async.IsCompleted());
        EXPECT_EQ(async.Result(), nullptr);
    }

    TEST_F(AssetReferenceExtensionTest, AsynchronousResolutionEndsAtTheUpdateAfterTheLoad)
    {
        AssetRef reference(Greeting);
        const auto lookup = AssetReferenceExtension::GetOrLoadAssetAsync<TextAsset>(&reference, m_Token.Token());
        // No frame has run since the request, so the result cannot be there yet, even without
        // simulated latency.
        EXPECT_FALSE(lookup.IsCompleted());

        m_Runtime.RunFrames(1);
        ASSERT_TRUE(lookup.IsCompleted());
        ASSERT_NE(lookup.Result(), nullptr);
        EXPECT_EQ(lookup.Result()->Text(), "Welcome, commander.");

        // Once loaded, the reference answers at once.
        const auto again = AssetReferenceExtension::GetOrLoadAssetAsync<TextAsset>(&reference, m_Token.Token());
        ASSERT_TRUE(again.IsCompleted());
        // The same pointer comes back, which shows that no second asset was made.
        EXPECT_EQ(again.Result(), lookup.Result());
    }

    TEST_F(AssetReferenceExtensionTest, CancellationGivesNullButKeepsTheLoadGoing)
    {
        // Three frames of latency keep the load unfinished when the token is cancelled after the
        // first one.
        m_Catalog.SetSimulatedLatencyFrames(3);
        AssetRef reference(Greeting);
        const auto lookup = AssetReferenceExtension::GetOrLoadAssetAsync<TextAsset>(&reference, m_Token.Token());
        m_Runtime.RunFrames(1);
        m_Token.Cancel();
        // The waiting task needs one more frame to notice the cancellation and end.
        m_Runtime.RunFrames(1);

        // Cancellation is not reported as a failed or cancelled task: awaiting it raises nothing,
        // and callers see only the null.
        ASSERT_TRUE(lookup.IsCompletedSuccessfully());
        EXPECT_EQ(lookup.Result(), nullptr);
        // The load belongs to the reference and not to the lookup, so it outlives the wait.
        EXPECT_TRUE(reference.HasOperation());

        // With the two frames above this makes six, well past the simulated latency of three.
        m_Runtime.RunFrames(4);
        // The token is still cancelled here, yet the asset comes back: a finished load answers
        // without regard to the token.
        const auto later = AssetReferenceExtension::GetOrLoadAssetAsync<TextAsset>(&reference, m_Token.Token());
        ASSERT_TRUE(later.IsCompleted());
        ASSERT_NE(later.Result(), nullptr);
        EXPECT_EQ(later.Result()->Text(), "Welcome, commander.");
    }

    TEST_F(AssetReferenceExtensionTest, InstantiatingATemplateGivesANewObjectEachTime)
    {
        Engine::TemplateRegistry::Register("ui/Badge", [] { return Engine::SceneObject::CreateTemplate("Badge"); });
        AssetRef reference("ui/Badge");

        // Both requests are made before a frame runs, so they are pending together on the same
        // reference and must still not share their result.
        const auto first = AssetReferenceExtension::TryInstantiateAsync(&reference);
        const auto second = AssetReferenceExtension::TryInstantiateAsync(&reference);
        EXPECT_FALSE(first.IsCompleted());
        m_Runtime.RunFrames(1);

        ASSERT_TRUE(first.IsCompleted());
        ASSERT_TRUE(second.IsCompleted());
        const auto badge = first.Result();
        ASSERT_NE(badge, nullptr);
        EXPECT_NE(badge, second.Result());
        EXPECT_EQ(badge->Name(), "Badge");
        // The result is a live object and not the registered template, and without a parent given
        // it stands at the root.
        EXPECT_FALSE(badge->IsTemplate());
        EXPECT_EQ(badge->Parent(), nullptr);
        EXPECT_TRUE(badge->ActiveInHierarchy());
        // The instantiation is not the reference's own load.
        EXPECT_FALSE(reference.HasOperation());
    }

    TEST_F(AssetReferenceExtensionTest, AnythingThatCannotBeInstantiatedGivesNull)
    {
        Engine::Log::ScopedCapture capture;
        Engine::TemplateRegistry::Register("ui/Broken",
                                           []() -> Engine::SceneObject* { throw std::runtime_error("no sprite"); });
        // One way to fail, with the moment at which the null arrives.
        struct Case
        {
            const char* Name;
            const char* Key; // null: no reference at all
            // True when the null is there before a frame runs. The keys that exist in the catalog
            // or registry fail only during the update, so their rows say false.
            bool AtOnce;
        };
        const Case cases[] = {
            {"no reference", nullptr, true},
            {"a blank key", "  ", true},
            {"an unknown key", "ui/Unknown", true},
            {"an asset that is no object tree", Greeting, false},
            {"a template whose builder fails", "ui/Broken", false},
        };
        for (const auto& c : cases)
        {
            // The reference is built even for the null case, with a blank key as filler; the call
            // below then passes a null pointer instead of its address.
            AssetRef reference(c.Key != nullptr ? c.Key : "");
            const auto instance = AssetReferenceExtension::TryInstantiateAsync(c.Key != nullptr ? &reference : nullptr);
            EXPECT_EQ(instance.IsCompleted(), c.AtOnce) << c.Name;
            m_Runtime.RunFrames(1);
            // The task must end successfully even when the builder throws, so the runtime_error
            // does not reach the awaiter.
            ASSERT_TRUE(instance.IsCompletedSuccessfully()) << c.Name;
            EXPECT_EQ(instance.Result(), nullptr) << c.Name;
        }
    }

    TEST_F(AssetReferenceExtensionTest, ReleasingGivesBackOnlyTheReferencesOwnLoad)
    {
        // Never loaded: only the slot is emptied.
        AssetRef unused(Greeting);
        // The slot starts with an unrelated asset, to show that it is emptied even though the
        // reference has nothing to release.
        std::shared_ptr<TextAsset> slot = Engine::DataAsset::Create<TextAsset>("other", "text");
        AssetReferenceExtension::ReleaseAsset(&unused, slot);
        EXPECT_EQ(slot, nullptr);
        EXPECT_FALSE(unused.HasOperation());
        // These two calls have no expectation after them: the point is that neither a reference
        // without a load nor a null one makes them fail.
        AssetReferenceExtension::ReleaseAssetSafe(&unused);
        AssetReferenceExtension::ReleaseAssetSafe(nullptr);

        // Loaded: the user it held is given back.
        AssetRef reference(Greeting);
        // The slot was emptied above, so this call really loads; a filled slot would have answered
        // and left the user count at 0.
        ASSERT_NE(AssetReferenceExtension::GetOrLoadAsset(&reference, slot), nullptr);
        EXPECT_EQ(m_Catalog.UserCount(Greeting), 1);
        AssetReferenceExtension::ReleaseAsset(&reference, slot);
        EXPECT_EQ(slot, nullptr);
        EXPECT_FALSE(reference.HasOperation());
        EXPECT_EQ(m_Catalog.UserCount(Greeting), 0);

        // The reference can be loaded again after a release. This form uses no slot, so releasing
        // the reference alone must bring the count back to 0.
        ASSERT_NE(AssetReferenceExtension::GetOrLoadAssetNoCache<TextAsset>(&reference), nullptr);
        AssetReferenceExtension::ReleaseAssetSafe(&reference);
        EXPECT_EQ(m_Catalog.UserCount(Greeting), 0);
    }

    TEST_F(AssetReferenceExtensionTest, SetAssetFillsOnlyTheSlot)
    {
        AssetRef reference(Greeting);
        std::shared_ptr<TextAsset> slot;
        // An asset made in memory, distinct from the one the reference's key names, so the checks
        // can tell the two apart.
        auto given = Engine::DataAsset::Create<TextAsset>("given", "text");

        AssetReferenceExtension::SetAsset(&reference, given, slot);
        EXPECT_EQ(slot, given);
        // The form without a slot has nothing to fill; it hands back the reference it was given.
        EXPECT_EQ(AssetReferenceExtension::SetAsset(&reference, given), &reference);
        EXPECT_FALSE(reference.HasOperation());
        // The slot is consulted before the key, so the given asset wins over the fixture text.
        EXPECT_EQ(AssetReferenceExtension::GetOrLoadAsset(&reference, slot), given);
    }
} // namespace
