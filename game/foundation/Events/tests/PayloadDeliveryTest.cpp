/*
 * Publishes payloads on the registry's channels and checks what listeners receive. It covers the
 * ways a payload travels: the shared instances filled by Create, records local to the publisher
 * passed by address, plain values, and a callback through which a listener answers. The bus and
 * the shared instances are global state, so the fixture resets both around each test. Most
 * single-payload checks go through Deliver, which subscribes, publishes and unsubscribes in one
 * call; the other tests subscribe directly and leave the clearing to the fixture.
 */
#include "game/Events/ChannelId.h"
#include "game/Events/ChestSlotUnlockedArgs.h"
#include "game/Events/CinematicPlayedEventArgs.h"
#include "game/Events/CompetitionsShopPurchaseEventArgs.h"
#include "game/Events/CurrencyBoughtEventArgs.h"
#include "game/Events/InteractionEventArgs.h"
#include "game/Events/LeaderboardPopupEventArgs.h"
#include "game/Events/MapInfoDialogArgs.h"
#include "game/Events/MerchantPurchaseEventArgs.h"
#include "game/Events/PremiumGateUnlockEventArgs.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Events/QuestFinishedArgs.h"

#include "framework/Core/Messages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
    using Korvel::Framework::Core::MessageChannel;
    using Korvel::Framework::Core::Messages;
    using namespace Scripts::Runtime::Events;

    // The other areas' types are only named by the registry; addresses of stand-in objects serve
    // as their pointers here, since the bus passes them through untouched.
    template <typename T> T* Stand(int& storage)
    {
        // No T lives at this address, so the result may be passed on and compared but not
        // dereferenced.
        return reinterpret_cast<T*>(&storage);
    }

    // Gives each test a freshly reset bus, shared payloads with default values, and a few distinct
    // addresses to use as pointers.
    class PayloadDeliveryTest : public testing::Test
    {
    protected:
        // Resetting on both sides keeps out what earlier code in the same process left behind and
        // leaves nothing for the next test.
        void SetUp() override { Reset(); }
        void TearDown() override { Reset(); }

        static void Reset()
        {
            // Tests that subscribe directly do not unsubscribe. Their listeners capture locals of
            // the test body by reference, and those locals are gone by the time TearDown runs.
            Messages::Reset();
            ChestSlotUnlockedArgs::ResetShared();
            MapInfoDialogArgs::ResetShared();
            QuestFinishedArgs::ResetShared();
        }

        // What one listener of the channel receives when the payload is published on it.
        template <typename T> static T* Deliver(const MessageChannel<T*>& channel, T* payload)
        {
            // Null stands for "nothing arrived", so a non-null payload is needed to tell delivery
            // from silence.
            T* received = nullptr;
            const Engine::Delegate<void(T*)> listener([&received](T* value) { received = value; });
            // The result is read right after publishing, so this works only because the bus calls
            // listeners before Publish returns.
            Messages::Subscribe(channel, listener);
            Messages::Publish(channel, payload);
            // The listener writes to a local of this call, so it has to be removed before the
            // function returns.
            Messages::Unsubscribe(channel, listener);
            return received;
        }

        // The values of these integers are not used, only their addresses, which differ from one
        // another.
        int m_Chest = 0;
        int m_Cost = 0;
        int m_Price = 0;
        int m_Map = 0;
    };

    // Shows the rule that callers of Create must know: a second call changes what the first
    // pointer shows.
    TEST_F(PayloadDeliveryTest, SharedPayloadsAreOneObjectHoldingTheLatestValues)
    {
        using Korvel::Framework::Currencies::CurrencyChange;
        using Korvel::Framework::MetaRewards::RewardChest::RewardChest;

        ChestSlotUnlockedArgs* first = ChestSlotUnlockedArgs::Create(1, Stand<RewardChest>(m_Chest), nullptr);
        // Each field changes between the calls: the slot from 1 to 3, the chest from an address to
        // null, the cost from null to an address. A Create that skipped null arguments would leave
        // the old chest in place.
        ChestSlotUnlockedArgs* second = ChestSlotUnlockedArgs::Create(3, nullptr, Stand<CurrencyChange>(m_Cost));
        EXPECT_EQ(first, second);
        EXPECT_EQ(second->SlotIndex, 3);
        EXPECT_EQ(second->Chest, nullptr);
        EXPECT_EQ(second->Cost, Stand<CurrencyChange>(m_Cost));

        MapInfoDialogArgs* dialog = MapInfoDialogArgs::Create("Old Mill", "Ruined");
        EXPECT_EQ(MapInfoDialogArgs::Create("Harbor", "Ships wait here"), dialog);
        // Read through the pointer from the first call, which now shows the second call's texts.
        EXPECT_EQ(dialog->Caption, "Harbor");
        EXPECT_EQ(dialog->Description, "Ships wait here");

        QuestFinishedArgs* quest = QuestFinishedArgs::Create(nullptr, "daily");
        EXPECT_EQ(QuestFinishedArgs::Create(nullptr, "weekly"), quest);
        EXPECT_EQ(quest->QuestType, "weekly");
    }

    // Each payload is published before the next Create of its type, as a real publisher must do to
    // keep its values intact.
    TEST_F(PayloadDeliveryTest, SharedPayloadsArriveOnTheirChannels)
    {
        using Korvel::Framework::MetaRewards::RewardChest::RewardChest;

        ChestSlotUnlockedArgs* unlocked = ChestSlotUnlockedArgs::Create(2, Stand<RewardChest>(m_Chest), nullptr);
        ChestSlotUnlockedArgs* received = Deliver(ChannelId::CHEST_UNLOCKED, unlocked);
        // An assertion, because the next line dereferences the pointer.
        ASSERT_EQ(received, unlocked);
        EXPECT_EQ(received->SlotIndex, 2);

        MapInfoDialogArgs* dialog = MapInfoDialogArgs::Create("Old Mill", "Ruined");
        EXPECT_EQ(Deliver(ChannelId::Map::SHOW_INFO_DIALOG, dialog)->Caption, "Old Mill");

        QuestFinishedArgs* quest = QuestFinishedArgs::Create(nullptr, "monthly");
        EXPECT_EQ(Deliver(ChannelId::QUEST_FINISHED, quest)->QuestType, "monthly");
    }

    // These records live on the publisher's stack and travel by address, so listeners may use them
    // only during the call. Getting the same address back shows that the bus made no copy.
    TEST_F(PayloadDeliveryTest, PerMessagePayloadsArriveOnTheirChannels)
    {
        using Korvel::Framework::Currencies::CurrencyChange;
        using Scripts::Runtime::Map::MapDefinition;

        CinematicPlayedEventArgs cinematic;
        cinematic.VideoName = "intro";
        // Differs from the field's default, so the check below cannot pass on an untouched record.
        cinematic.CinematicSource = CinematicSource::MapInfoPopup;
        cinematic.CinematicSkipped = true;
        cinematic.WatchedSeconds = 3.5;
        cinematic.CinematicLengthSeconds = 40.0;
        cinematic.WatchedFrames = 105;
        cinematic.CinematicFramesCount = 1200;
        const CinematicPlayedEventArgs* played = Deliver(ChannelId::Cinematic::CINEMATIC_PLAYED, &cinematic);
        ASSERT_EQ(played, &cinematic);
        EXPECT_EQ(played->CinematicSource, CinematicSource::MapInfoPopup);
        EXPECT_EQ(played->CinematicFramesCount, 1200u);
        // The failure channel carries the same record type as the played channel.
        EXPECT_EQ(Deliver(ChannelId::Cinematic::PLAY_CINEMATIC_FAILED, &cinematic), &cinematic);

        CompetitionsShopPurchaseEventArgs purchase;
        // ChannelTypes.h declares this enumeration without its enumerators, so the value is given
        // as a number; the fixed underlying type makes the cast valid.
        purchase.RewardType = static_cast<Scripts::Runtime::Competitions::RewardType>(4);
        purchase.Price = Stand<CurrencyChange>(m_Price);
        purchase.SlotIndex = 2;
        purchase.RewardName = "Knight";
        purchase.RewardAmount = 1;
        EXPECT_EQ(Deliver(ChannelId::Competitions::COMPETITIONS_SHOP_PURCHASED, &purchase)->RewardName, "Knight");

        CurrencyBoughtEventArgs bought;
        bought.ProductId = "gems_pack_1";
        bought.ProductCount = 2;
        bought.ProductPriceType = CurrencyBoughtEventArgs::PriceType::Ad;
        const CurrencyBoughtEventArgs* boughtReceived = Deliver(ChannelId::Shop::CURRENCY_BOUGHT, &bought);
        EXPECT_EQ(boughtReceived->ProductPriceType, CurrencyBoughtEventArgs::PriceType::Ad);
        // Reward was left unset, as it may be, and a listener has to expect the null.
        EXPECT_EQ(boughtReceived->Reward, nullptr);

        InteractionEventArgs interaction;
        interaction.MapDefinition = Stand<MapDefinition>(m_Map);
        EXPECT_EQ(Deliver(ChannelId::Map::OBJECT_INTERACTED, &interaction)->MapDefinition, Stand<MapDefinition>(m_Map));

        LeaderboardPopupEventArgs league;
        league.LeaderboardPlayerFinalRank = 4;
        league.Rewards = {Stand<CurrencyChange>(m_Price), Stand<CurrencyChange>(m_Cost)};
        EXPECT_EQ(Deliver(ChannelId::Leaderboard::LEADERBOARD_FINISHED_POPUP, &league)->Rewards.size(), 2u);

        MerchantPurchaseEventArgs merchant;
        merchant.MapDefinition = Stand<MapDefinition>(m_Map);
        EXPECT_EQ(Deliver(ChannelId::Merchant::MERCHANT_PURCHASE, &merchant), &merchant);

        PremiumGateUnlockEventArgs gate;
        gate.IsHighVariant = true;
        gate.MapProgress = 0.75f;
        EXPECT_FLOAT_EQ(Deliver(ChannelId::Map::PREMIUM_ZONE_OPENED, &gate)->MapProgress, 0.75f);
    }

    // A channel's identity is its name, not the object: publishers and listeners need not share
    // the same instance.
    TEST_F(PayloadDeliveryTest, AChannelBuiltFromTheSameNameReachesTheSameListeners)
    {
        using Korvel::Framework::MetaRewards::RewardChest::RewardChest;
        using Scripts::Events::ChestSource;

        std::vector<int32_t> sources;
        const Engine::Delegate<void(RewardChest*, ChestSource)> listener(
            [&sources](RewardChest*, ChestSource source) { sources.push_back(static_cast<int32_t>(source)); });
        Messages::Subscribe(ChannelId::CHEST_OPENED, listener);

        // A separate object with the same name and payload types as the registry's channel, on
        // which nobody has subscribed directly.
        const MessageChannel<RewardChest*, ChestSource> sameName("CHEST_OPENED");
        Messages::Publish(sameName, Stand<RewardChest>(m_Chest), static_cast<ChestSource>(2));
        // The null chest does no harm here because the listener ignores that argument.
        Messages::Publish(ChannelId::CHEST_OPENED, nullptr, static_cast<ChestSource>(7));

        // The publish through the look-alike comes first with 2 (Campaign), then the one through
        // the registry with 7 (KillChest), so both reached the listener, in order.
        EXPECT_EQ(sources, (std::vector<int32_t>{2, 7}));
    }

    // One listener serves two channels, and its by-value parameter gives it copies that it can
    // keep after the call.
    TEST_F(PayloadDeliveryTest, CardChangesArriveAsValues)
    {
        using Scripts::Events::CardChangeArgs;
        std::vector<CardChangeArgs> received;
        const Engine::Delegate<void(CardChangeArgs)> listener([&received](CardChangeArgs args)
                                                              { received.push_back(args); });
        Messages::Subscribe(ChannelId::Cards::UNIT_CARD_CHANGED, listener);
        Messages::Subscribe(ChannelId::Cards::SPELL_CARD_CHANGED, listener);

        // Card 104 gains no copies but moves to variant 2; card 7 is new with its first copy.
        const CardChangeArgs promoted{104, 0, false, 0, 2};
        const CardChangeArgs firstSpell{7, 1, true, 0, 0};
        Messages::Publish(ChannelId::Cards::UNIT_CARD_CHANGED, promoted);
        Messages::Publish(ChannelId::Cards::SPELL_CARD_CHANGED, firstSpell);

        // Compares field by field through the defaulted equality operator, and in publishing
        // order.
        EXPECT_EQ(received, (std::vector<CardChangeArgs>{promoted, firstSpell}));
    }

    // Publishers do not need to check for listeners first. The calls cover channels with no
    // argument, with two, and with four, the last of them an empty optional.
    TEST_F(PayloadDeliveryTest, PublishingWithoutListenersDoesNothing)
    {
        EXPECT_NO_THROW(Messages::Publish(ChannelId::APPLICATION_EXIT));
        EXPECT_NO_THROW(Messages::Publish(ChannelId::ASS_ARENA_INFO, 3, std::string("offer_7")));
        EXPECT_NO_THROW(Messages::Publish(ChannelId::Map::MAP_OBJECT_EXHAUSTED, 4, 9,
                                          static_cast<Scripts::Runtime::Map::Interactables::MapInetractableType>(4),
                                          std::nullopt));
    }

    // A request gets its reply through a callback in the payload, since publishing itself hands
    // back no listener's result.
    TEST_F(PayloadDeliveryTest, ARenameRequestCarriesItsAnswer)
    {
        // The backend connection service answers the request through the callback it received.
        const Engine::Delegate<void(std::string, Engine::Delegate<void(bool)>)> backend(
            [](std::string name, Engine::Delegate<void(bool)> answer) { answer(!name.empty()); });
        Messages::Subscribe(ChannelId::User::RENAME_REQUEST, backend);

        std::vector<bool> answers;
        // Collects the answers in a local, so the callback must not be called after the test body
        // ends.
        const Engine::Delegate<void(bool)> onAnswer([&answers](bool ok) { answers.push_back(ok); });
        Messages::Publish(ChannelId::User::RENAME_REQUEST, std::string("Aldric"), onAnswer);
        Messages::Publish(ChannelId::User::RENAME_REQUEST, std::string(), onAnswer);

        // "Aldric" is answered with true and the empty name with false, one answer for each
        // request.
        EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    }
} // namespace
