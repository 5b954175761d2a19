// The merchant's map object and his popup on a real screen stack.
#include "game/Merchant/MerchantBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "game/Interaction/PickupResult.h"
#include "game/Map/IMerchantService.h"
#include "game/Merchant/MerchantPopup.h"
#include "game/Testing/FakeGameContext.h"
#include "game/Testing/FakeRemoteConfig.h"
#include "game/Testing/MapServiceStub.h"
#include "game/Testing/ScreenHolderLocatorStub.h"
#include "game/Testing/TestScreenStack.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
    using Scripts::Runtime::Interaction::Behaviours::MerchantBehaviour;
    using Scripts::Runtime::Merchant::MerchantPopup;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // What the merchant object and popup ask and change.
    class RecordingMerchants final : public Scripts::Runtime::Map::IMerchantService
    {
    public:
        ENGINE_DECLARE_BASES(RecordingMerchants, Scripts::Runtime::Map::IMerchantService);
        // A map counts as visited once it has an entry in Visits, whatever expiration was stored.
        bool IsMerchantVisited(int32_t mapId) override { return Visits.count(mapId) != 0; }
        void MakeMerchantVisited(int32_t mapId, Engine::TimeSpan expiration) override { Visits[mapId] = expiration; }
        bool IsMerchantExpired(int32_t) override { return false; }
        // Only map 2 has its three flags prepared. For another id operator[] creates an empty
        // vector and at() throws, so a query for the wrong map fails the test loudly.
        bool IsRewardClaimed(int32_t mapId, int32_t index) override { return Claimed[mapId].at(index); }
        void SetRewardClaimed(int32_t mapId, int32_t index, bool claimed) override
        {
            Claimed[mapId].at(index) = claimed;
        }
        bool AreAllRewardsClaimed(int32_t) override { return false; }
        void ClearData(int32_t) override {}
        void RegisterButton(int32_t, Scripts::Runtime::Map::IMerchantButton&) override {}
        void UnregisterButton(int32_t, Scripts::Runtime::Map::IMerchantButton&) override {}

        std::map<int32_t, Engine::TimeSpan> Visits;
        std::map<int32_t, std::vector<bool>> Claimed{{2, {false, false, false}}};
    };

    // Wires the fakes into one context and starts a screen stack on it; Place then adds a merchant
    // object to the main scene.
    class MerchantBehaviourTest : public ::testing::Test
    {
    protected:
        MerchantBehaviourTest()
        {
            // The template, the holder and the loaded map are all in place before the stack starts
            // with this context.
            stack.RegisterTemplate<MerchantPopup>(MerchantPopup::TemplateAddress, &MerchantPopup::BuildTemplate);
            locator.Holder = stack.holder;
            maps.Loaded = 2;
            context.DependencyManager().Register(std::vector<Descriptor>{{&locator}, {&merchants}, {&maps}, {&remote}});
            stack.Start(context, runtime);
        }
        // Stops the stack while the runtime, context and services it was started with still exist.
        ~MerchantBehaviourTest() override { stack.Stop(); }

        MerchantBehaviour* Place(bool enabled)
        {
            // Set before Initialize, so that the merchant finds the wanted switch value when it
            // starts up.
            remote.Record.MapFeatureMerchantEnabled = enabled;
            auto* merchant =
                Engine::SceneObject::Create("Merchant", runtime.MainScene())->AddComponent<MerchantBehaviour>();
            // An easily recognised time, which the last test expects to find again in Visits.
            merchant->m_MerchantAvailabilityAfterClose = Engine::TimeSpan::FromHours(2);
            merchant->Initialize(context);
            return merchant;
        }

        // Members are destroyed in reverse order: the stack goes first and the runtime last.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::ScreenHolderLocatorStub locator;
        RecordingMerchants merchants;
        Scripts::Testing::MapServiceStub maps;
        Scripts::Testing::FakeRemoteConfig remote;
        Scripts::Testing::TestScreenStack stack;
    };
} // namespace

TEST_F(MerchantBehaviourTest, TheRemoteSwitchTakesTheMerchantOffTheMap)
{
    EXPECT_FALSE(Place(false)->Owner()->ActiveSelf());
    // This is a second, new object; the one switched off above is not brought back.
    EXPECT_TRUE(Place(true)->Owner()->ActiveSelf());
}

// Meeting the merchant opens his popup for the loaded map; his offer starts only once it is
// closed, for the object's time, and the object's pick-up steps follow.
TEST_F(MerchantBehaviourTest, TheOfferStartsWhenThePopupClosesAndTakenItemsAreMarked)
{
    MerchantBehaviour* merchant = Place(true);
    // Kept as a running task instead of being awaited here, because it finishes only after the
    // popup has been closed further down.
    auto running = merchant->OnInteraction(nullptr);
    MerchantPopup* popup = stack.WaitForPopup<MerchantPopup>(runtime);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->MapId(), 2);
    popup->TakeAd();
    // The ad gift is reward 1, so just the middle flag of map 2 changes.
    EXPECT_EQ(merchants.Claimed[2], (std::vector<bool>{false, true, false}));
    EXPECT_EQ(popup->ItemTexts[1]->GetText(), "Gift for an ad (taken)");
    EXPECT_TRUE(merchants.Visits.empty()) << "not visited while the popup is open";

    popup->CloseClick();
    // Awaited after the close click; waiting earlier would leave nobody to close the popup.
    auto result = runtime.Await(running);
    EXPECT_NE(std::dynamic_pointer_cast<Scripts::Runtime::Interaction::PickupResult>(result), nullptr);
    ASSERT_EQ(merchants.Visits.count(2), 1u);
    // The two hours set in Place arrive as the expiration for map 2, the map the popup was opened
    // on.
    EXPECT_EQ(merchants.Visits[2], Engine::TimeSpan::FromHours(2));
}
