/*
 * Runs the shop's buy actions against fakes and checks what they grant, refuse or throw. The
 * fixture registers the fake services in one context and subscribes to the reward and chest
 * messages, so a purchase is judged by its return value, by what it published and by what the
 * fakes recorded. Each test builds a product and an action through the two template helpers, then
 * calls ProcessPurchase. The subscriptions last until the fixture's destructor resets Messages.
 */
#include "game/BuyActions/ShopBuyActions.h"

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Messages.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "framework/Shop/ShopProduct.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Events/ChannelId.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/Products/RankRewards.h"
#include "game/RecordsTesting/ChestRollsRecorder.h"
#include "game/RecordsTesting/FakeCompetitions.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/ZelvanRewardChestReference.h"

#include <gtest/gtest.h>

namespace
{
    using namespace Scripts::Shop::BuyActions;
    using Korvel::Framework::Core::Messages;
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount;
    using Korvel::Framework::MetaRewards::RewardChest::RewardChest;
    using Korvel::Framework::MetaRewards::RewardChest::RewardChestType;
    using Scripts::Events::RewardSource;
    using Scripts::Runtime::Events::ChannelId;
    using Scripts::Runtime::Rewards::ZelvanRewardChest;
    using Scripts::Runtime::Rewards::ZelvanRewardChestReference;

    // One chest of one kind.
    class OneChest final : public Scripts::Runtime::Rewards::IRewardChestDefinitions
    {
    public:
        ENGINE_DECLARE_BASES(OneChest, IRewardChestDefinitions);
        // The id is ignored, so a lookup by id finds the one chest whatever it asks for.
        const ZelvanRewardChestReference* GetZelvanChest(int32_t) const override { return &Reference; }
        const ZelvanRewardChestReference* GetByType(const RewardChestType& type) const override
        {
            // Types are compared by address, not content: a second, freshly made RewardChestType
            // is unknown here and yields null.
            return &type == Type.get() ? &Reference : nullptr;
        }
        bool DoubleRewardsAvailable(const RewardChestType*) const override { return false; }
        std::vector<const ZelvanRewardChestReference*> GetVideoRewards() const override { return {}; }
        const ZelvanRewardChestReference* GetBattleChest(Scripts::Runtime::Arena::IBattleProgressService&) override
        {
            return nullptr;
        }
        bool IsSLotChest(const RewardChest*) const override { return false; }

        std::shared_ptr<RewardChestType> Type = std::make_shared<RewardChestType>();
        // Built by a lambda that runs at once. The id 42 comes back later as the first number of a
        // recorded roll and as the SourceId of a chest reward.
        std::shared_ptr<ZelvanRewardChest> Chest = []
        {
            auto chest = std::make_shared<ZelvanRewardChest>();
            chest->Chest = std::make_shared<RewardChest>();
            chest->Chest->Id = 42;
            return chest;
        }();
        // Initialised from Chest, so it must stay declared after it; members are constructed in
        // declaration order.
        ZelvanRewardChestReference Reference{Chest};
    };

    // What the message handlers have heard so far. Sources, Amounts and Names gain one element per
    // rewards message, so equal indexes describe the same grant; Opened grows separately, once per
    // chest message.
    struct Published
    {
        std::vector<std::pair<RewardSource, int32_t>> Sources;
        std::vector<std::vector<int32_t>> Amounts;
        std::vector<std::string> Names;
        std::vector<std::pair<RewardChest*, Scripts::Events::ChestSource>> Opened;
    };

    class ShopBuyActionsTest : public ::testing::Test
    {
    protected:
        ShopBuyActionsTest()
        {
            // The handlers are bound to this fixture object and append to published, so an
            // action's messages can be checked as soon as ProcessPurchase returns.
            Messages::Subscribe(ChannelId::REWARDS_ACQUIRED, {this, &ShopBuyActionsTest::OnRewards});
            Messages::Subscribe(ChannelId::CHEST_OPENED, {this, &ShopBuyActionsTest::OnChest});
            configuration.Chests = &chests;
            // The highest arena reached is the second number of each recorded roll, as in {42, 6}.
            progress.State.ArenaProgres.MaxArenaReached = 6;
            using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
            // The services are registered here, before a test body can call Action, which hands
            // this context to the action's Initialize.
            context.DependencyManager().Register(Descriptor(&rolls));
            context.DependencyManager().Register(Descriptor(&configuration));
            context.DependencyManager().Register(Descriptor(&progress));
            context.DependencyManager().Register(Descriptor(&competitions));
            gems->SetId(2);
            gold->SetId(1);
        }
        // Messages is reached through static calls and its handlers point at this fixture. The
        // destructor body runs before the members are destroyed, so no subscription outlives
        // published.
        ~ShopBuyActionsTest() override { Messages::Reset(); }

        void OnRewards(Scripts::Events::RewardsAcquiredArgs* args)
        {
            published.Sources.emplace_back(args->Source, args->SourceId);
            published.Names.push_back(args->SourceName);
            // Reduces the rewards to plain numbers in message order, so a test can compare both
            // the amounts and their sequence.
            std::vector<int32_t> amounts;
            for (const auto& reward : args->Rewards)
                amounts.push_back(reward->Amount());
            published.Amounts.push_back(amounts);
        }
        void OnChest(RewardChest* chest, Scripts::Events::ChestSource source)
        {
            published.Opened.emplace_back(chest, source);
        }

        // Gems 5, gold 0 and gems -2, with the chest.
        template <typename TProduct> std::shared_ptr<TProduct> Product()
        {
            auto product = Engine::DataAsset::Create<TProduct>();
            // A positive, a zero and a negative amount show which ones an action keeps. Gems
            // appear twice on purpose: an action that summed them would give 3, while the tests
            // expect a separate 5.
            product->_GameRewards.Rewards = {CurrencyChange{Engine::AssetLink<GameCurrency>(gems), 5},
                                             CurrencyChange{Engine::AssetLink<GameCurrency>(gold), 0},
                                             CurrencyChange{Engine::AssetLink<GameCurrency>(gems), -2}};
            // Checked at compile time, so the helper also works for product types that have no
            // Chest member.
            if constexpr (requires { product->Chest; })
                product->Chest = Engine::AssetLink<RewardChestType>(chests.Type);
            return product;
        }

        template <typename TAction> std::shared_ptr<TAction> Action()
        {
            auto action = Engine::DataAsset::Create<TAction>();
            // Only actions that derive from IInitializableContext get the context; for the others
            // the call is not compiled at all.
            if constexpr (std::is_base_of_v<Scripts::Runtime::Boothstrap::IInitializableContext, TAction>)
                action->Initialize(context);
            return action;
        }

        std::shared_ptr<GameCurrency> gems = Engine::DataAsset::Create<GameCurrency>();
        std::shared_ptr<GameCurrency> gold = Engine::DataAsset::Create<GameCurrency>();
        OneChest chests;
        Scripts::Testing::FakeConfiguration configuration;
        Scripts::Testing::ChestRollsRecorder rolls;
        Scripts::Testing::InMemoryBattleProgress progress;
        Scripts::Testing::FakeCompetitions competitions;
        // Declared after the services whose addresses it is given, so it is destroyed before them.
        Scripts::Testing::FakeGameContext context;
        Published published;
    };

    TEST_F(ShopBuyActionsTest, CurrencyPurchasesAreSourcedFromTheShopAndOnlyTheCurrencyActionKeepsNonPositiveAmounts)
    {
        auto product = Product<Korvel::Framework::Shop::ConsumableShopProduct>();
        EXPECT_TRUE(Action<ProcessCurrencyBuyAction>()->ProcessPurchase(*product));
        EXPECT_TRUE(Action<ProcessCardsAndCurrencyBuyAction>()->ProcessPurchase(*product));
        // The first list comes from ProcessCurrencyBuyAction, which passes 5, 0 and -2 through;
        // the second from ProcessCardsAndCurrencyBuyAction, which drops 0 and -2.
        EXPECT_EQ(published.Amounts, (std::vector<std::vector<int32_t>>{{5, 0, -2}, {5}}));
        EXPECT_EQ(published.Sources,
                  (std::vector<std::pair<RewardSource, int32_t>>{{RewardSource::Shop, 0}, {RewardSource::Shop, 0}}));
        EXPECT_EQ(published.Names, (std::vector<std::string>{"Shop", "Shop"}));
        EXPECT_TRUE(published.Opened.empty());
    }

    TEST_F(ShopBuyActionsTest, ChestPurchasesRollAtTheHighestArenaAddTheCompetitionRewardAndCountAsShopChests)
    {
        auto points = std::make_shared<CurrencyRewardAmount>();
        points->Type = Korvel::Framework::MetaRewards::Amounts::AmountType::Amount;
        // 7 points, 100 rolled and 5 gems are all different, so each number in the published lists
        // shows where it came from.
        points->SetAmount(7);
        competitions.ChestScore = points;
        auto rolled = std::make_shared<CurrencyRewardAmount>();
        rolled->Type = Korvel::Framework::MetaRewards::Amounts::AmountType::Amount;
        rolled->SetAmount(100);
        rolls.Rolled = {rolled};

        // The same product goes through both actions: the first leaves its currencies out, the
        // second adds the 5 gems.
        auto chestProduct = Product<Korvel::Framework::Shop::ChestAndCurrencyShopProduct>();
        EXPECT_TRUE(Action<RewardChestBuyAction>()->ProcessPurchase(*chestProduct));
        EXPECT_TRUE(Action<ProcessCurrencyAndChestBuyAction>()->ProcessPurchase(*chestProduct));

        // One roll per purchase, each for chest 42 at arena 6.
        EXPECT_EQ(rolls.Asked, (std::vector<std::pair<int32_t, int32_t>>{{42, 6}, {42, 6}}));
        // The roll, the positive currencies merged in by the reward service, then the points.
        EXPECT_EQ(published.Amounts, (std::vector<std::vector<int32_t>>{{100, 7}, {100, 5, 7}}));
        EXPECT_EQ(published.Sources, (std::vector<std::pair<RewardSource, int32_t>>{{RewardSource::Chest, 42},
                                                                                    {RewardSource::Chest, 42}}));
        // An assertion rather than an expectation, since the lines below index into Opened and
        // must not run on a shorter list.
        ASSERT_EQ(published.Opened.size(), 2u);
        EXPECT_EQ(published.Opened[0].first, chests.Chest->Chest.get());
        EXPECT_EQ(published.Opened[0].second, Scripts::Events::ChestSource::Shop);
        EXPECT_EQ(competitions.ChestSources,
                  (std::vector<Scripts::Events::ChestSource>{Scripts::Events::ChestSource::Shop,
                                                             Scripts::Events::ChestSource::Shop}));
    }

    TEST_F(ShopBuyActionsTest, AProductWithoutTheRewardsAnActionNeedsIsRefused)
    {
        // No rewards are set on this product, and the three actions below answer false instead of
        // throwing.
        auto plain = Engine::DataAsset::Create<Korvel::Framework::Shop::NonConsumableShopProduct>();
        EXPECT_FALSE(Action<ProcessCurrencyBuyAction>()->ProcessPurchase(*plain));
        EXPECT_FALSE(Action<ProcessCardsAndCurrencyBuyAction>()->ProcessPurchase(*plain));
        EXPECT_FALSE(Action<RewardChestBuyAction>()->ProcessPurchase(*plain));
        // This product does carry currencies but no chest, which is not enough for the action that
        // grants both.
        EXPECT_FALSE(Action<ProcessCurrencyAndChestBuyAction>()->ProcessPurchase(
            *Product<Korvel::Framework::Shop::ConsumableShopProduct>()));
        EXPECT_TRUE(published.Amounts.empty());
    }

    TEST_F(ShopBuyActionsTest, AChestTheConfigurationDoesNotKnowFailsTheGrantWithTheProductsName)
    {
        auto product = Product<Korvel::Framework::Shop::ChestAndCurrencyShopProduct>();
        product->SetName("MysteryChest");
        // Replaces the known type with a new object. Its address differs from chests.Type, so
        // GetByType returns null for it.
        product->Chest = Engine::AssetLink<RewardChestType>(std::make_shared<RewardChestType>());
        for (const std::shared_ptr<Korvel::Framework::Shop::BuyAction>& action :
             std::vector<std::shared_ptr<Korvel::Framework::Shop::BuyAction>>{
                 Action<RewardChestBuyAction>(), Action<ProcessCurrencyAndChestBuyAction>()})
        {
            // Thrown, not refused: the purchaser then keeps the store's purchase pending.
            try
            {
                action->ProcessPurchase(*product);
                // Reached only when ProcessPurchase returns normally, whether with true or false;
                // an exception of another type leaves the test and fails it too.
                ADD_FAILURE() << "granted a chest nobody configured";
            }
            catch (const std::invalid_argument& error)
            {
                EXPECT_NE(std::string(error.what()).find("MysteryChest"), std::string::npos) << error.what();
            }
        }
        // The throw comes before any effect: nothing was rolled, granted or announced as opened.
        EXPECT_TRUE(rolls.Asked.empty());
        EXPECT_TRUE(published.Amounts.empty());
        EXPECT_TRUE(published.Opened.empty());
    }
} // namespace
