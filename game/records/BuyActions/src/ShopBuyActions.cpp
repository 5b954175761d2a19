/*
 * Turns shop purchases into messages: the actions collect a product's currencies, cards or chest
 * contents and publish them as acquired rewards. Nothing here changes a balance; that is left to
 * whoever listens on the channels. Purchases without a chest go through PublishShopRewards, those
 * with one through GrantChest, which also rolls the chest and announces its opening. Initialize
 * fills the service pointers that GrantChest is given, and GrantChest decides which of them may be
 * null.
 */
#include "game/BuyActions/ShopBuyActions.h"

#include "engine/assets/DataAssetTypes.h"
#include "framework/Core/Messages.h"
#include "framework/Shop/ShopProduct.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/Products/RankRewards.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Rewards/ZelvanRewardChestReference.h"
#include "game/UnitCards/UnitCardsPlayerDatabaseService.h"

#include <stdexcept>

using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Events::ChannelId;

namespace Scripts::Shop::BuyActions
{
    namespace
    {
        using RewardList = Scripts::Events::RewardsAcquiredArgs::RewardList;
        using Korvel::Framework::Currencies::GameCurrencyRewards;

        using Runtime::Shop::Products::PositiveCurrenciesAndCards;

        // Publishes even an empty list, so a product without matching rewards still sends a
        // message. The 0 stands where the chest path passes the chest's id. The arguments live on
        // this stack frame, so a receiver must not keep their address.
        void PublishShopRewards(RewardList list)
        {
            auto args = Scripts::Events::RewardsAcquiredArgs::Create(
                std::move(list), Scripts::Events::RewardSource::Shop, 0, "Shop", "");
            Messages::Publish(ChannelId::REWARDS_ACQUIRED, &args);
        }

        // Rolls the chest of the type with the additional rewards merged in and announces it as a
        // chest opened in the shop.
        void GrantChest(const Korvel::Framework::Shop::GameProduct& product,
                        const Korvel::Framework::MetaRewards::RewardChest::RewardChestType* chestType,
                        Runtime::Configuration::IZelvanConfiguration* configuration,
                        Runtime::Rewards::IZelvanRewardService* rewardService,
                        const Runtime::Arena::IBattleProgressService* progress,
                        const Runtime::Competitions::ICompetitionsService* competitions, const RewardList& additional)
        {
            // Each step passes a null on to the next, so a missing configuration, missing
            // definitions, a null type, an unknown type and a reference without an asset all end
            // as a null chest and share the one check below.
            Runtime::Rewards::IRewardChestDefinitions* chests =
                configuration != nullptr ? configuration->ChestDefinitions() : nullptr;
            const Runtime::Rewards::ZelvanRewardChestReference* reference =
                chests != nullptr && chestType != nullptr ? chests->GetByType(*chestType) : nullptr;
            const std::shared_ptr<Runtime::Rewards::ZelvanRewardChest> chest =
                reference != nullptr ? reference->Asset() : nullptr;
            // Checked before anything is rolled or published, so a purchase that fails here leaves
            // no half-granted reward behind. The exception replaces a false result, which the
            // callers never return.
            if (chest == nullptr || rewardService == nullptr)
                throw std::invalid_argument("The chest of the product " + product.Name() +
                                            " is not among the configured chests, or no reward service runs.");
            // Without a progress service the roll falls back to the lowest value, 0, instead of
            // failing.
            const int32_t rank = progress != nullptr ? progress->MaxArenaReached() : 0;
            // The additional rewards go into the roll and are not appended afterwards, so the
            // service can merge them with what the chest gives.
            RewardList rewards = rewardService->GetRewards(*chest, rank, additional);
            // Competition points are added after the roll and go out in the same message. A null
            // result means there are none, and it must not get into the list.
            if (competitions != nullptr)
                if (auto points =
                        competitions->GetRewardForChestOpened(chest->Chest.get(), Scripts::Events::ChestSource::Shop))
                    rewards.push_back(std::move(points));
            // The source is Chest and the id is the chest's own, with "Shop" only as text; plain
            // currency purchases use the Shop source instead. The list is moved away and must not
            // be used after this.
            auto args = Scripts::Events::RewardsAcquiredArgs::Create(
                std::move(rewards), Scripts::Events::RewardSource::Chest, chest->Id(), "Shop", "");
            Messages::Publish(ChannelId::REWARDS_ACQUIRED, &args);
            // Sent after the rewards, so listeners hear of the contents first and of the opening
            // second. The raw pointer stays valid during both calls because the local shared
            // pointer holds the chest.
            Messages::Publish(ChannelId::CHEST_OPENED, chest->Chest.get(), Scripts::Events::ChestSource::Shop);
        }
    } // namespace

    void ProcessCardsAndCurrencyBuyAction::Initialize(Runtime::Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_RewardService = locator.Get<Runtime::Rewards::IZelvanRewardService>();
        m_Progress = locator.Get<Runtime::Arena::IBattleProgressService>();
        m_UnitCards = locator.Get<Runtime::Cards::Units::IUnitCardsPlayerDatabase>();
    }

    bool ProcessCardsAndCurrencyBuyAction::ProcessPurchase(Korvel::Framework::Shop::GameProduct& product)
    {
        // A cast across to an interface that not every product implements; null means that this
        // action does not apply.
        auto* rewardsProduct = dynamic_cast<Korvel::Framework::Shop::IGameRewardsProduct*>(&product);
        if (rewardsProduct == nullptr)
            return false;
        // Filters out currencies that are zero or negative and adds the rank cards, all in one
        // list and one message.
        PublishShopRewards(PositiveCurrenciesAndCards(rewardsProduct->Rewards()));
        return true;
    }

    void ProcessCurrencyAndChestBuyAction::Initialize(Runtime::Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_RewardService = locator.Get<Runtime::Rewards::IZelvanRewardService>();
        m_Configuration = locator.Get<Runtime::Configuration::IZelvanConfiguration>();
        m_Progress = locator.Get<Runtime::Arena::IBattleProgressService>();
        m_UnitCards = locator.Get<Runtime::Cards::Units::IUnitCardsPlayerDatabase>();
        m_Competitions = locator.Get<Runtime::Competitions::ICompetitionsService>();
    }

    bool ProcessCurrencyAndChestBuyAction::ProcessRewards(
        Korvel::Framework::Shop::GameProduct& product,
        const Korvel::Framework::MetaRewards::RewardChest::RewardChestType* chest, const GameCurrencyRewards& rewards)
    {
        // The product's own currencies and cards travel as the additional rewards, so the buyer
        // gets a single combined message and not one for the chest and one for the rest.
        GrantChest(product, chest, m_Configuration, m_RewardService, m_Progress, m_Competitions,
                   PositiveCurrenciesAndCards(rewards));
        return true;
    }

    bool ProcessCurrencyBuyAction::ProcessRewards(Korvel::Framework::Shop::GameProduct&,
                                                  const GameCurrencyRewards& rewards)
    {
        // With false, zero and negative amounts stay in the list, in contrast to
        // PositiveCurrenciesAndCards, which the card actions use.
        PublishShopRewards(Runtime::Shop::Products::CurrencyAmounts(rewards, false));
        return true;
    }

    void RewardChestBuyAction::Initialize(Runtime::Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_RewardService = locator.Get<Runtime::Rewards::IZelvanRewardService>();
        m_Configuration = locator.Get<Runtime::Configuration::IZelvanConfiguration>();
        m_Progress = locator.Get<Runtime::Arena::IBattleProgressService>();
        m_Competitions = locator.Get<Runtime::Competitions::ICompetitionsService>();
    }

    bool RewardChestBuyAction::ProcessRewards(Korvel::Framework::Shop::GameProduct& product,
                                              const Korvel::Framework::MetaRewards::RewardChest::RewardChestType* chest)
    {
        // The empty list means that the message holds only the rolled contents and any competition
        // points.
        GrantChest(product, chest, m_Configuration, m_RewardService, m_Progress, m_Competitions, {});
        return true;
    }

    void RegisterBuyActionTypes()
    {
        // The strings are separate from the C++ names: renaming a class does not change its key,
        // and changing a key breaks lookups that use the old one.
        Engine::DataAssetTypes::Register<ProcessCardsAndCurrencyBuyAction>("ProcessCardsAndCurrencyBuyAction");
        Engine::DataAssetTypes::Register<ProcessCurrencyAndChestBuyAction>("ProcessCurrencyAndChestBuyAction");
        Engine::DataAssetTypes::Register<ProcessCurrencyBuyAction>("ProcessCurrencyBuyAction");
        Engine::DataAssetTypes::Register<RewardChestBuyAction>("RewardChestBuyAction");
    }
} // namespace Scripts::Shop::BuyActions
