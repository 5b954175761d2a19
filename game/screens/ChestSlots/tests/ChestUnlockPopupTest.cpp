// The early unlock of a chest slot on a real screen stack: paying reports the unlock and closes,
// a short player goes to the shop, and the ad skip is offered only while a long unlock runs and
// shortens it only for a watched ad.
#include "game/ChestSlots/ChestUnlockPopup.h"

#include "engine/l10n/Localization.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ChestSlotUnlockedArgs.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Notifications/NotificationsHelper.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/Runtime/AdEventRequest.h"
#include "game/ScreensTesting/ChestSlotsServiceStub.h"
#include "game/ScreensTesting/FakeShopOpener.h"
#include "game/ScreensTesting/ServiceWorld.h"
#include "game/ServicesTesting/FakeRemoteConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Engine::TimeSpan;
using Scripts::Runtime::ChestSlots::ChestUnlockPopup;
using Scripts::Runtime::ChestSlots::SlotState;
using Scripts::Runtime::Notifications::NotificationsHelper;
using Scripts::Runtime::Screens::Popups::ChestUnlockScreenData;
using Scripts::Testing::ShopStandIn;

namespace
{
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // One slot that the test sets; the ad skips asked for are written down.
    class OneSlot final : public Scripts::Testing::ChestSlotsServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(OneSlot, ChestSlotsServiceStub);

        SlotState GetSlotState(int32_t) const override { return State; }
        int32_t GetSkipsUsedOnSlot(int32_t) const override { return Skips; }
        // Notes the request, counts it and answers with SkipFinishes. State stays as the test set
        // it, so the popup can learn that the unlock is done just from the returned bool.
        bool SkipTimeFromProcessingSlot(int32_t slotIndex, TimeSpan timeToSkip) override
        {
            Skipped.push_back({slotIndex, timeToSkip});
            ++Skips;
            return SkipFinishes;
        }

        // The defaults describe a slot on which a skip may be offered: unlocking, with no skip
        // used.
        SlotState State = SlotState::Processing;
        int32_t Skips = 0;
        bool SkipFinishes = false;
        std::vector<std::pair<int32_t, TimeSpan>> Skipped;
    };

    class ChestUnlockPopupTest : public ::testing::Test
    {
    protected:
        // Sets up the static helpers, the skip rules, the listeners and the services first and
        // starts the stack last, so the popup finds them in place when it is shown.
        ChestUnlockPopupTest()
        {
            // The scheduled notifications are static and outlive a fixture, so they are cleared
            // here and again in the destructor. Otherwise a reminder from one test could be found
            // by the next.
            NotificationsHelper::Reset();
            Engine::Localization::Current().SetTerm("English", "ChestUnlock/Skip", "Skip");
            Engine::Localization::Current().SetLanguage("English");
            gems->SetName("Gems");
            // This id links the fakes: the tests set the player's gems in wallet.Balances[2] and
            // expect the shop to be opened at 2.
            gems->SetId(2);
            configuration.Chests = &chests;
            // With a portion of 0.5, one ad takes 90 minutes off a three-hour chest. With one skip
            // per slot, a slot that has used one gets no further offer.
            remote.Record.ArenaChestSkipConfig.AdSkipEnabled = true;
            remote.Record.ArenaChestSkipConfig.SkipPortion = 0.5f;
            remote.Record.ArenaChestSkipConfig.MaxSkipsPerSlot = 1;
            // Stands in for the ad itself: it keeps the reward callback instead of calling it, so
            // a test decides when the ad ends and whether it counts as watched.
            ads->ShowReardedVideoEventHandler.Add(
                [this](Scripts::Runtime::IAdEventRequest*, const Scripts::Runtime::RewardedEventRequestParams& request)
                {
                    placements.push_back(request.Source);
                    answer = request.OnRewardCallback;
                });
            // Copies the plain numbers out of the message, so the tests need not hold on to the
            // args or to the chest and cost behind them.
            Korvel::Framework::Core::Messages::Subscribe(
                Scripts::Runtime::Events::ChannelId::CHEST_UNLOCKED,
                Engine::Delegate<void(Scripts::Runtime::Events::ChestSlotUnlockedArgs*)>(
                    [this](Scripts::Runtime::Events::ChestSlotUnlockedArgs* args) {
                        unlocked.push_back({args->SlotIndex, args->Chest->Id, args->Cost->Value});
                    }));
            stack.RegisterTemplate<ChestUnlockPopup>(ChestUnlockPopup::TemplateAddress,
                                                     &ChestUnlockPopup::BuildTemplate);
            // Gives the stack a screen to open under the name "Shop", which lets a test see that
            // the player really arrives there.
            stack.RegisterPlain<ShopStandIn>("Shop");
            context.DependencyManager().Register(
                std::vector<Descriptor>{{&wallet}, {&shops}, {&slots}, {&remote}, {ads.get()}, {&configuration}});
            stack.Start(context, runtime);
        }
        ~ChestUnlockPopupTest() override
        {
            // The stack stops before the subscriptions go. The unlock listener captures this
            // fixture, so leaving it registered would let a later message call into a destroyed
            // object.
            stack.Stop();
            Korvel::Framework::Core::Messages::ClearAll();
            NotificationsHelper::Reset();
        }

        // The chest of id 7 unlocking in the given time, in slot 2 at 12 gems.
        ChestUnlockPopup* Show(TimeSpan unlock)
        {
            // Tests with several rows call Show again with the same id 7. Dropping the earlier
            // chest leaves the one with the new unlock time as the sole entry.
            chests.References.clear();
            ChestUnlockScreenData data;
            data.SlotIndex = 2;
            data.Chest = chests.Add(7, unlock)->Chest;
            data.Price = {gems, 12};
            // Waits until the show has finished, so the lookup on the next line finds the popup
            // and its buttons can be read at once. The lookup may still give null, which some
            // tests assert against.
            runtime.Await(stack.holder->Show(ChestUnlockPopup::ID, std::move(data), true)->WaitForShow());
            return stack.holder->GetOnStack<ChestUnlockPopup>(true);
        }

        static bool SkipOffered(const ChestUnlockPopup& popup) { return popup.AdSkipButton->Owner()->ActiveSelf(); }

        // Takes the popup off the stack and waits for that to finish, so the next row starts from
        // a closed popup. One that has already closed itself is left alone.
        void Close(ChestUnlockPopup& popup)
        {
            if (popup.IsScreenOnStack())
                runtime.Await(stack.holder->Close(ChestUnlockPopup::ID)->WaitForFinish());
        }

        // What a test compares of an unlock message. The fields are filled by position in the
        // listener, so their order there and here must agree.
        struct Unlocked
        {
            int32_t Slot, Chest, Cost;
            bool operator==(const Unlocked&) const = default;
        };

        // Members are built in this order and destroyed in reverse, so the runtime exists before
        // the fakes and the stack and outlives them.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::FakeWallet wallet;
        Scripts::Testing::FakeShopOpener shops;
        OneSlot slots;
        Scripts::Testing::FakeRemoteConfig remote;
        std::shared_ptr<Scripts::Runtime::AdEventRequest> ads = std::make_shared<Scripts::Runtime::AdEventRequest>();
        ChestSlotsTesting::FakeChests chests;
        Scripts::Testing::FakeConfiguration configuration;
        Scripts::Testing::TestScreenStack stack;
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> gems =
            Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
        std::vector<std::string> placements;
        // The reward callback of the latest ad request. Calling it with true means the ad was
        // watched, with false that it was not.
        std::function<void(bool)> answer;
        std::vector<Unlocked> unlocked;
    };
} // namespace

// The one offered row meets every condition. The others fail one condition: the length, the
// switch, the skips left or the state of the slot.
TEST_F(ChestUnlockPopupTest, TheAdSkipIsOfferedOnlyWhileALongUnlockRunsWithSkipsLeft)
{
    struct Case
    {
        const char* Name;
        TimeSpan Unlock;
        bool Enabled;
        int32_t SkipsUsed;
        SlotState State;
        bool Offered;
    };
    const TimeSpan quarter = TimeSpan::FromMinutes(15);
    // The length limit is exclusive: 15:00 gets no offer, 15:01 does. The later rows use three
    // hours, so that length cannot be what hides the button. In "its skip used" the count 1 has
    // reached MaxSkipsPerSlot.
    const Case cases[] = {
        {"exactly fifteen minutes", quarter, true, 0, SlotState::Processing, false},
        {"a second longer", quarter + TimeSpan::FromSeconds(1), true, 0, SlotState::Processing, true},
        {"switched off", TimeSpan::FromHours(3), false, 0, SlotState::Processing, false},
        {"its skip used", TimeSpan::FromHours(3), true, 1, SlotState::Processing, false},
        {"not unlocking yet", TimeSpan::FromHours(3), true, 0, SlotState::Filled, false},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.Name);
        remote.Record.ArenaChestSkipConfig.AdSkipEnabled = row.Enabled;
        slots.Skips = row.SkipsUsed;
        slots.State = row.State;
        ChestUnlockPopup* popup = Show(row.Unlock);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(SkipOffered(*popup), row.Offered);
        Close(*popup);
    }
}

TEST_F(ChestUnlockPopupTest, TheSkipLabelTellsTheTimeOneAdTakesOff)
{
    // 26 hours and 5 minutes split into 1 day, 2 hours and 5 minutes. Leading units that are zero
    // are left out, as in "1h 30m" and "12m", and seconds are not shown, so 59 seconds give an
    // empty text.
    EXPECT_EQ(ChestUnlockPopup::FormatSkipDuration(TimeSpan::FromHours(26) + TimeSpan::FromMinutes(5)), "1d 2h 5m");
    EXPECT_EQ(ChestUnlockPopup::FormatSkipDuration(TimeSpan::FromMinutes(90)), "1h 30m");
    EXPECT_EQ(ChestUnlockPopup::FormatSkipDuration(TimeSpan::FromMinutes(12)), "12m");
    EXPECT_EQ(ChestUnlockPopup::FormatSkipDuration(TimeSpan::FromSeconds(59)), "");

    ChestUnlockPopup* popup = Show(TimeSpan::FromHours(3));
    EXPECT_EQ(popup->AdSkipButtonText->GetText(), "Skip 1h 30m") << "half of the chest's time";
    Close(*popup);
    // Half of 100 seconds is 50 seconds, which formats to nothing, so just the term and its
    // separating space remain.
    popup = Show(TimeSpan::FromSeconds(100));
    EXPECT_EQ(popup->AdSkipButtonText->GetText(), "Skip ") << "under a minute: the term and a space";
}

TEST_F(ChestUnlockPopupTest, PayingReportsTheUnlockCancelsTheReminderAndCloses)
{
    wallet.Balances[2] = 20;
    // The reminder is scheduled beforehand, because its absence at the end proves a cancellation
    // only if it was there before.
    NotificationsHelper::SetNotification(NotificationsHelper::ChestReadyNotificationId,
                                         Engine::DateTime(2026, 3, 2, 8, 0, 0));
    ChestUnlockPopup* popup = Show(TimeSpan::FromHours(3));
    popup->UnlockButton->Press();
    runtime.Await(popup->WaitForHide());

    EXPECT_EQ(wallet.Balances[2], 8);
    // One entry means that the player was charged once: 20 gems less the price of 12 leaves 8.
    ASSERT_EQ(wallet.Log.size(), 1u);
    EXPECT_EQ(wallet.Log[0].Reason, "chest_speedup_unlock");
    EXPECT_EQ(unlocked, std::vector<Unlocked>{(Unlocked{2, 7, 12})});
    EXPECT_FALSE(NotificationsHelper::Scheduled().contains(1859));
    EXPECT_FALSE(popup->IsScreenOnStack());
}

// 11 gems against a price of 12 is the nearest miss. The popup must hand over to the shop without
// touching the balance and without reporting an unlock.
TEST_F(ChestUnlockPopupTest, AShortPlayerIsSentToTheShopAtThePriceCurrency)
{
    wallet.Balances[2] = 11;
    ChestUnlockPopup* popup = Show(TimeSpan::FromHours(3));
    popup->UnlockClick();
    runtime.Await(popup->WaitForHide());

    // The shop is asked for currency 2, the one of the price, so the player lands where the
    // missing gems are sold.
    EXPECT_EQ(shops.OpenedAt, std::vector<int32_t>{2});
    EXPECT_NE(stack.holder->GetOnStack<ShopStandIn>(true), nullptr);
    EXPECT_FALSE(popup->IsScreenOnStack());
    EXPECT_EQ(wallet.Balances[2], 11);
    EXPECT_TRUE(unlocked.empty());
}

TEST_F(ChestUnlockPopupTest, OnlyAWatchedAdTakesTimeOffAndThePopupClosesWhateverTheAnswer)
{
    struct Case
    {
        const char* Name;
        bool Rewarded;
        bool Finishes;
        size_t Skips;
        bool Unlocks;
    };
    // The first row sets Finishes although the ad is not watched: the stub would report a finished
    // unlock if it were asked, so an empty Skipped shows that a false answer stops before the
    // service.
    const Case cases[] = {
        {"not watched", false, true, 0, false},
        {"watched, time left", true, false, 1, false},
        {"watched, unlock done", true, true, 1, true},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.Name);
        // The stub counts up with each skip. Without this reset the row after a watched ad would
        // start with its single skip used and the button would not be offered.
        slots.Skips = 0;
        slots.Skipped.clear();
        slots.SkipFinishes = row.Finishes;
        unlocked.clear();
        placements.clear();
        // Scheduled anew for every row, since a finished unlock removes it and the check below
        // expects it to remain in the other cases.
        NotificationsHelper::SetNotification(NotificationsHelper::ChestReadyNotificationId,
                                             Engine::DateTime(2026, 3, 2, 8, 0, 0));
        ChestUnlockPopup* popup = Show(TimeSpan::FromHours(3));
        ASSERT_TRUE(SkipOffered(*popup));
        popup->AdSkipButton->Press();
        EXPECT_EQ(placements, std::vector<std::string>{"chest_slot_unlock"});
        ASSERT_TRUE(answer);
        // The popup is still open here and waits for the answer. Whatever it is, the popup has to
        // close, or the wait below would not end as expected.
        answer(row.Rewarded);
        runtime.Await(popup->WaitForHide());

        // Asserted rather than expected, because the next check reads the first entry. Its 90
        // minutes are half of the chest's three hours.
        ASSERT_EQ(slots.Skipped.size(), row.Skips);
        if (row.Skips > 0)
        {
            EXPECT_EQ(slots.Skipped[0], std::make_pair(2, TimeSpan::FromMinutes(90)));
        }
        // A watched ad alone is not an unlock: the message goes out, and the reminder goes away,
        // just when the service answers that no time is left.
        EXPECT_EQ(unlocked.size(), row.Unlocks ? 1u : 0u);
        EXPECT_EQ(NotificationsHelper::Scheduled().contains(1859), !row.Unlocks);
        EXPECT_FALSE(popup->IsScreenOnStack());
    }
}

TEST_F(ChestUnlockPopupTest, ThePriceIsRedOnlyForAPlayerWhoCannotPay)
{
    struct Case
    {
        const char* Name;
        int32_t Gems;
        Engine::Color Colour;
    };
    // The limit is inclusive: 12 gems for a price of 12 can pay and stay white, 11 turn the price
    // to the NotEnough colour.
    const Case cases[] = {
        {"just enough", 12, Engine::Color::White()},
        {"one short", 11, Scripts::Runtime::Screens::CurrencyChangeView::NotEnough},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.Name);
        wallet.Balances[2] = row.Gems;
        ChestUnlockPopup* popup = Show(TimeSpan::FromHours(3));
        ASSERT_NE(popup, nullptr);
        const Engine::UI::Text* price = popup->OfferDetail->Cost->Value.Get();
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->GetText(), "12");
        EXPECT_EQ(price->GetColor(), row.Colour);
        // Nothing in this test pays or skips, so the popup has to be closed by hand before the
        // next row.
        Close(*popup);
    }
}
