#include "game/Commands/CommandService.h"

#include "FakeCommandServiceHost.h"
#include "ListServices.h"
#include "engine/core/Random.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "game/BattleHub/Dungeons/DungeonFinishClaimScreen.h"
#include "game/Events/ChannelId.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/RecordsTesting/UnitCardServiceStub.h"
#include "game/RewardServices/CurrencyAmountRewardService.h"
#include "game/RewardServices/UnitCardRewardAmountService.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Rewards/RewardAmountClasses.h"
#include "game/Rewards/RewardHelper.h"
#include "game/Rewards/ScriptableRewardAmountServiceFactory.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/ScreensTesting/ScreenStackFixture.h"
#include "game/UnitCards/UnitCard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace RewardAnnouncementTesting
{
    using Korvel::Framework::Core::Messages;
    using Scripts::Events::RewardsAcquiredArgs;
    using Scripts::Runtime::Events::ChannelId;
    using namespace Scripts::Runtime::Rewards;

    // One unlocked unit card; copies granted are written down.
    class OneUnitCard final : public Scripts::Testing::UnitCardServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(OneUnitCard, UnitCardServiceStub);

        std::vector<Scripts::Cards::UnitCardReference> Unlocked;
        std::vector<std::pair<int32_t, int32_t>> Added;

        std::vector<Scripts::Cards::UnitCardReference> GetUnlockedCards() override { return Unlocked; }
        // The argument is ignored: both overloads give the same list, so a test sets Unlocked once
        // for either way of asking.
        std::vector<Scripts::Cards::UnitCardReference> GetUnlockedCards(int32_t) override { return Unlocked; }
        // Keeps the card id and the count as a pair, so two copies of card 31 read as {31, 2}.
        void AddZelvanCard(int32_t card, int32_t count) override { Added.emplace_back(card, count); }
    };

    // The command service over a real screen stack, granting through the reward-amount factory the
    // game ships, with the wallet and the unit card service behind it.
    class RewardAnnouncementTest : public CommandsTesting::ScreenStackFixture
    {
    protected:
        RewardAnnouncementTest()
        {
            // Handlers left on the channels by an earlier test would otherwise hear this one's
            // announcements.
            Messages::Reset();
            RegisterRewardAmountClasses();
            auto rarity = Engine::DataAsset::Create<Korvel::Framework::MetaCards::GameCardRarity>();
            rarity->Value = 2;
            auto card = std::make_shared<Scripts::Cards::UnitCard>();
            card->SetId(31);
            card->SetName("Knight");
            card->SetCardRarity(rarity);
            units.Unlocked = {Scripts::Cards::UnitCardReference(card)};
            // RollChest asks for a card of this same rarity object, which is how its open card
            // reward can settle on the Knight.
            m_Rarity = rarity;
            gold->SetName("Gold");
            gold->SetId(1);

            // The keys are spelled like the reward classes: the currency amount of RollChest goes
            // to the first service and its unit card amount to the second.
            factory->Services = {{"CurrencyRewardAmount", Engine::DataAsset::Create<CurrencyAmountRewardService>()},
                                 {"UnitCardRewardAmount", Engine::DataAsset::Create<UnitCardRewardAmountService>()}};
            // The locator receives plain pointers. The fixture's members keep the objects alive,
            // the factory through its shared pointer.
            host.DependencyManager().Register(std::vector<Korvel::Framework::Core::DependencyDescriptor<IService>>{
                {&holderLocator}, {&configuration}, {&wallet}, {&units}, {factory.get()}});
            // The rest of what the command lists read, behind the services above.
            lists.RegisterIn(host.DependencyManager());
            // Comes after the registration, so that the wallet and the cards can already be found
            // through the host.
            factory->Initialize(host);
            // The screens' context holds the same factory, as the game's one container does.
            context.DependencyManager().Register(factory.get());
            // Last step of the setup, once the services, the lists and the factory are in place
            // for the commands it will create.
            service.Initialize(host);
        }
        ~RewardAnnouncementTest() override
        {
            // The body runs before any member is destroyed, so the service shuts down while the
            // host, the wallet and the lists still exist.
            service.DeInitialize();
            Messages::Reset();
            Engine::Random::Reset();
        }

        // What a chest's roll gives: 20 to 40 gold and two copies of a rare unit card.
        RewardsAcquiredArgs::RewardList RollChest()
        {
            // Only a range at this point. GenerateIfNecessary turns it into one number, which the
            // tests read back through Amount.
            auto goldRange = std::make_shared<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>();
            goldRange->Currency = gold;
            goldRange->MinAmount = 20;
            goldRange->MaxAmount = 40;
            // Names a card type, a rarity and a count but no card. AsUnit turns it into a unit
            // card reward, and the roll then picks the card; with the Knight alone unlocked that
            // has to be card 31.
            CardRewardAmount generic;
            generic.CardType = CardRewardType::Unit;
            generic.Rarity = m_Rarity;
            generic.SetAmount(2);
            RewardsAcquiredArgs::RewardList rolled;
            // Gold goes first and the card second, and the tests rely on that order when they read
            // Rewards[0] as the gold. Each amount is rolled by the service the factory finds for
            // it.
            for (std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount> amount :
                 {std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>(goldRange),
                  std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>(
                      RewardHelper::AsUnit(generic))})
                rolled.push_back(factory->GetService(*amount)->GenerateIfNecessary(amount));
            return rolled;
        }

        using IService = Korvel::Framework::Core::IService;
        CommandsTesting::FakeCommandServiceHost host;
        CommandsTesting::ListServices lists;
        Scripts::Testing::FakeWallet wallet;
        OneUnitCard units;
        std::shared_ptr<ScriptableRewardAmountServiceFactory> factory =
            Engine::DataAsset::Create<ScriptableRewardAmountServiceFactory>();
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> gold =
            Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
        // Declared after the host, the wallet and the cards, so it is destroyed before them.
        Scripts::Runtime::Commands::CommandService service;

    private:
        std::shared_ptr<Korvel::Framework::MetaCards::GameCardRarity> m_Rarity;
    };
} // namespace RewardAnnouncementTesting

using namespace RewardAnnouncementTesting;

TEST_F(RewardAnnouncementTest, AnAnnouncedChestReachesTheWalletAndTheCardsOnceWhenItsPopupCommandRuns)
{
    // A fixed seed makes the roll repeatable. The checks do not depend on the number it gives,
    // only on the range from 20 to 40.
    Engine::Random::InitState(7);
    RewardsAcquiredArgs payload =
        RewardsAcquiredArgs::Create(RollChest(), Scripts::Events::RewardSource::Chest, 11, "chest", "");
    ASSERT_EQ(payload.Rewards.size(), 2u);
    // Read before the announcement, so the wallet can later be held to exactly this number. A
    // second roll on the way would show up as a different amount.
    const int32_t rolledGold = payload.Rewards[0]->Amount();
    EXPECT_GE(rolledGold, 20);
    EXPECT_LE(rolledGold, 40);
    EXPECT_TRUE(wallet.Log.empty()) << "rolling grants nothing";

    Messages::Publish(ChannelId::REWARDS_ACQUIRED, &payload);
    // The reward is already granted when the popup is on top, so both logs are read before the
    // player has done anything.
    runtime.RunUntil([this] { return Top<ChestRewardPopup>() != nullptr; });
    EXPECT_EQ(wallet.Log, (std::vector<Scripts::Testing::FakeWallet::Entry>{{"reward", "<none>", 1, rolledGold}}));
    EXPECT_THAT(units.Added, ::testing::ElementsAre(std::pair{31, 2}));

    Continue();
    // Waits for the command itself to end and not only for the popup to go. Otherwise the visits
    // below could meet a command that is still running.
    runtime.RunUntil([this] { return service.Processor()->RunningCommand() == nullptr; });
    EXPECT_EQ(Top<ChestRewardPopup>(), nullptr);
    // Later visits of the screens the command was planned for grant nothing again.
    for (auto category : {Scripts::Runtime::Commands::TutorialCommands::CommandCategories::EnterMainScreen,
                          Scripts::Runtime::Commands::TutorialCommands::CommandCategories::RewardAcquired})
        service.ProcessCommands(category);
    // A command started by either category would need frames to grant something, so some pass
    // before the logs are counted again.
    runtime.RunFrames(5);
    EXPECT_EQ(wallet.Log.size(), 1u);
    EXPECT_EQ(units.Added.size(), 1u);
}

TEST_F(RewardAnnouncementTest, AFinishedDungeonsClaimGrantsItsLootIntoTheWalletAndTheCardsOnce)
{
    Register<Scripts::Runtime::Screens::DungeonFinishClaimScreen>("DungeonFinishClaimScreen");
    Engine::Random::InitState(3);
    // The loot is filed under dungeon 4, the same id that is claimed below and expected in Claimed
    // at the end.
    lists.Dungeons.Rewards[4] = RollChest();
    const int32_t rolledGold = lists.Dungeons.Rewards[4][0]->Amount();
    service.ClaimDungeonReward(4, true);
    runtime.RunUntil([this] { return Top<Scripts::Runtime::Screens::DungeonFinishClaimScreen>() != nullptr; });
    EXPECT_TRUE(wallet.Log.empty()) << "nothing before the claim";
    // Stands for the player's claim. Up to here the screen has only been shown and the wallet is
    // empty; the reward popup follows from this call.
    Top<Scripts::Runtime::Screens::DungeonFinishClaimScreen>()->ClaimDungeon();
    runtime.RunUntil([this] { return Top<ChestRewardPopup>() != nullptr; });
    // A few frames more than the popup needs, so that a second grant close behind the first would
    // be in the logs too.
    runtime.RunFrames(2);
    EXPECT_EQ(wallet.Log, (std::vector<Scripts::Testing::FakeWallet::Entry>{{"reward", "<none>", 1, rolledGold}}));
    EXPECT_THAT(units.Added, ::testing::ElementsAre(std::pair{31, 2}));
    EXPECT_THAT(lists.Dungeons.Claimed, ::testing::ElementsAre(4));

    Continue();
    // Closing the popup must not grant the loot again, so the logs are counted once more after the
    // command has ended.
    runtime.RunUntil([this] { return service.Processor()->RunningCommand() == nullptr; });
    EXPECT_EQ(wallet.Log.size(), 1u) << "granted once";
    EXPECT_EQ(units.Added.size(), 1u);
}
