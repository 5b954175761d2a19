/*
 * Offers the player one randomly picked special offer and carries a purchase from the click to the
 * popup with its contents. ShowScreen picks the offer, waits for its video and opens the popup;
 * DoBuyOffer then loops over clicks and purchase tries, using TryToPurchase for the store and
 * ProcessOffer for the contents. The services are fetched in OnSetContexts, which has to run
 * before ShowScreen. The offer manager hears of a normal run in a fixed order: Show, then Purchase
 * and PurchaseCompleted for each try, then Hide.
 */
#include "game/Commands/ScreenCommands/ShopSpecialOfferCommand.h"

#include "ClaimFlow.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/ObjectRef.h"
#include "framework/Extensions/ListExtensions.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Shop/StandardPurchaser.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Products/RankRewards.h"
#include "game/PurchaseTier/PurchaseTierService.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Rewards/ZelvanRewardChestReference.h"
#include "game/Screens/ZelvanScreenHolder.h"
#include "game/Shop/IVideoOfferPrepareService.h"
#include "game/Shop/IZelvanSpecialOffersAggregator.h"

#include <exception>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace Scripts::Runtime::Boothstrap::Commands
{
    using Korvel::Framework::Logging::LoggingConfiguration;
    using Korvel::Framework::Shop::ShopProduct;
    using Screens::Popups::ChestRewardPopup;
    using Screens::Popups::ChestRewardScreenData;
    using Screens::Popups::SpecialOfferPopup;

    namespace
    {
        // Turns a missing service into a std::logic_error that names it, at the moment the service
        // is needed. A run that ends early, for instance because there is no offer, therefore does
        // not fail over a purchaser it would not have used.
        template <typename T> T& Need(T* service, const char* what)
        {
            if (service == nullptr)
                throw std::logic_error(std::string("ShopSpecialOfferCommand has no ") + what);
            return *service;
        }
    } // namespace

    // The base gets two fixed flags after repeatable: not blocking, and important.
    // showAlreadyShowed decides which list ShowScreen draws from: all active offers, or just those
    // not shown yet.
    ShopSpecialOfferCommand::ShopSpecialOfferCommand(int32_t priority, const Categories& categories,
                                                     ConditionPtr condition, bool showAlreadyShowed, bool repeatable)
        : ShowScreenCommand(priority, categories, std::move(condition), repeatable, false, true),
          m_ShowAlreadyShowed(showAlreadyShowed)
    {
    }

    void ShopSpecialOfferCommand::OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        ShowScreenCommand::OnSetContexts(locator);
        // Results are stored unchecked. Most are checked through Need at first use; a missing
        // configuration is tolerated until a product has a chest to look up.
        m_SpecialOfferManager = locator.Get<Shop::IZelvanSpecialOffersAggregator>();
        m_Purchaser = locator.Get<Korvel::Framework::Shop::IPurchaser>();
        m_RewardService = locator.Get<Rewards::IZelvanRewardService>();
        m_ZelvanConfiguration = locator.Get<Configuration::IZelvanConfiguration>();
        m_BattleProgressService = locator.Get<Arena::IBattleProgressService>();
        m_PurchaseTierService = locator.Get<Services::PurchaseTier::IPurchaseTierService>();
        m_VideoOfferPrepareService = locator.Get<Shop::IVideoOfferPrepareService>();
    }

    Engine::Task<> ShopSpecialOfferCommand::ShowScreen()
    {
        auto& offers = Need(m_SpecialOfferManager, "special offers to pick from");
        const OfferPtr offer =
            m_ShowAlreadyShowed
                ? Korvel::Framework::Core::Extensions::ListExtensions::SelectRandom(offers.GetActive())
                : Korvel::Framework::Core::Extensions::ListExtensions::SelectRandom(offers.GetNotShown());
        // A null pick means there was nothing to choose from, which is a normal end of the run and
        // not an error.
        if (offer == nullptr)
        {
            LoggingConfiguration::GetLogger<ShopSpecialOfferCommand>().Debug("Finishing Command");
            co_return;
        }

        Engine::CancellationTokenSource videoTimeout;
        // This limit covers the video wait alone. DoBuyOffer starts a timer of its own, so a slow
        // video takes nothing from the time the player has to buy.
        videoTimeout.CancelAfter(VideoOfferPrepareTimeoutSeconds);
        const bool ready = co_await Need(m_VideoOfferPrepareService, "video preparation")
                               .EnsureReadyForOfferAsync(*offer, videoTimeout.Token());
        if (!ready)
        {
            // Not marked shown, so a later run can still show it.
            LoggingConfiguration::GetLogger<ShopSpecialOfferCommand>().Error(
                "Video offer '{}' not ready within {}s; skipping show without marking as shown so it can "
                "retry in a future session.",
                offer->Id(), VideoOfferPrepareTimeoutSeconds);
            co_return;
        }

        // Marked shown only when the popup can open: a holder without its template fails the show.
        if (auto* game = dynamic_cast<Screens::ZelvanScreenHolder*>(&ScreenHolder());
            game != nullptr && !game->HasTemplate(SpecialOfferPopup::ID))
        {
            LoggingConfiguration::GetLogger<ShopSpecialOfferCommand>().Info(
                "The special offer popup has no template yet: offer '{}' is not shown", offer->Id());
            co_return;
        }
        // Has to stay below the checks above: each of them leaves quietly, and an offer reported
        // as shown there would be recorded without the player having seen it.
        offers.Show(*offer, Placement);
        // The popup takes the offer through its prefab interface. The cast shares ownership with
        // offer, and an offer without that interface is a set-up error, raised before the popup is
        // opened.
        auto withView = std::dynamic_pointer_cast<Shop::ISpecialOfferWithPrefab>(offer);
        if (withView == nullptr)
            throw std::bad_cast();
        // Waits for the popup to appear, not to hide, because the buy loop has to work with it
        // while it is open.
        SpecialOfferPopup* popup = co_await ScreenHolder().Show(SpecialOfferPopup::ID, withView, true)->WaitForShow();
        if (popup == nullptr)
            throw std::logic_error("The special offer popup did not show");
        const bool bought = co_await DoBuyOffer(*popup, offer);
        // Reported whether or not the player bought; the flag carries the difference.
        Need(m_PurchaseTierService, "purchase tier").OfferImpression(bought, offer.get());
        offers.Hide(*offer, Placement);
        LoggingConfiguration::GetLogger<ShopSpecialOfferCommand>().Debug("Finishing Command");
    }

    // Returns true only after the store has confirmed a purchase. Example: the player clicks, the
    // store refuses, the player closes the popup. That gives Purchase, PurchaseCompleted with
    // false, Reset, a second wait that yields false, then Close and a false result. The offer is
    // taken by value so that the coroutine keeps it alive across its waits.
    Engine::Task<bool> ShopSpecialOfferCommand::DoBuyOffer(SpecialOfferPopup& shown, OfferPtr offer)
    {
        // One window for every try: a failed purchase does not renew it.
        Engine::CancellationTokenSource timeout;
        timeout.CancelAfter(CommandCancelTimeout);
        const Engine::CancellationToken token = timeout.Token();
        // The popup can disappear while the store is working, so it is held through a reference
        // that can be asked whether the popup still exists.
        Engine::ObjectRef<SpecialOfferPopup> popup(&shown);
        Korvel::Framework::Screens::IScreenHolder& holder = ScreenHolder();
        bool clicked = co_await popup->WaitForBuyClickOrClose(token);
        while (true)
        {
            if (!clicked)
            {
                holder.Close(SpecialOfferPopup::ID);
                co_return false;
            }
            // The cast gives null both for an offer without a product and for a product of another
            // type, so one check covers the two cases.
            auto* product = dynamic_cast<ShopProduct*>(offer->GetProduct());
            if (product == nullptr)
            {
                // Nothing the store can sell: the popup does not stay behind with a dead button.
                holder.Close(SpecialOfferPopup::ID);
                co_return false;
            }
            // Announced before the store is asked. Either answer from TryToPurchase is then
            // matched by a PurchaseCompleted below. The manager needs no check here because
            // ShowScreen has already made one.
            m_SpecialOfferManager->Purchase(*offer, Placement);
            if (co_await TryToPurchase(*product))
            {
                // Closed before ProcessOffer, which opens a popup of its own and waits until that
                // one is hidden.
                holder.Close(SpecialOfferPopup::ID);
                // Paid for: recorded as bought even when showing the contents fails.
                std::exception_ptr failure;
                try
                {
                    co_await ProcessOffer(*product);
                }
                catch (...)
                {
                    // Kept instead of rethrown on the spot, so that PurchaseCompleted runs first
                    // and the caller still gets the error afterwards.
                    failure = std::current_exception();
                }
                m_SpecialOfferManager->PurchaseCompleted(offer, true, Placement);
                if (failure)
                    std::rethrow_exception(failure);
                co_return true;
            }
            m_SpecialOfferManager->PurchaseCompleted(offer, false, Placement);
            // With the popup gone there is nothing to close or reset, and no button left for
            // another try.
            if (popup.Get() == nullptr)
                co_return false;
            popup->Reset();
            clicked = co_await popup->WaitForBuyClickOrClose(token);
        }
    }

    // False stands for an unknown product, one that is not available and a purchase that did not
    // succeed. The caller treats them alike and lets the player try again while the popup is
    // there.
    Engine::Task<bool> ShopSpecialOfferCommand::TryToPurchase(ShopProduct& product)
    {
        Korvel::Framework::Shop::IPurchaser& purchaser = Need(m_Purchaser, "purchaser");
        const Engine::Platform::Store::Product* info = purchaser.GetProductInfo(product.ProductId());
        if (info == nullptr || !info->availableToPurchase)
            co_return false;
        LoggingConfiguration::GetLogger<ShopSpecialOfferCommand>().Debug("Waiting for purchase {}", product.Name());
        // Only the standard purchaser answers the purchase itself; another class is a set-up
        // error (std::bad_cast).
        auto& standard = dynamic_cast<Korvel::Framework::Shop::StandardPurchaser&>(purchaser);
        const bool ok = co_await standard.BuyProductAsync(product);
        LoggingConfiguration::GetLogger<ShopSpecialOfferCommand>().Debug("Purchase {} finished result={}",
                                                                         product.Name(), ok ? "True" : "False");
        co_return ok;
    }

    // Collects what the product contains and shows it in the chest popup. A product can bring
    // rewards of its own, a chest, or both. With neither, the method returns without a popup; with
    // a chest, the popup opens whatever the list holds.
    Engine::Task<> ShopSpecialOfferCommand::ProcessOffer(ShopProduct& product)
    {
        ChestRewardScreenData data;
        if (const auto* rewards = dynamic_cast<const Korvel::Framework::Shop::IGameRewardsProduct*>(&product))
            data.Rewards = Runtime::Shop::Products::PositiveCurrenciesAndCards(rewards->Rewards());
        const auto* chestProduct = dynamic_cast<const Korvel::Framework::Shop::IRewardChestProduct*>(&product);
        if (chestProduct != nullptr && chestProduct->RewardChest() != nullptr)
        {
            // Each lookup passes null on to the next, so the single check on chest covers a
            // missing configuration, missing definitions, an unknown chest type and a reference
            // without an asset.
            const Rewards::IRewardChestDefinitions* chests =
                m_ZelvanConfiguration != nullptr ? m_ZelvanConfiguration->ChestDefinitions() : nullptr;
            const Rewards::ZelvanRewardChestReference* reference =
                chests != nullptr ? chests->GetByType(*chestProduct->RewardChest()) : nullptr;
            const std::shared_ptr<Rewards::ZelvanRewardChest> chest =
                reference != nullptr ? reference->Asset() : nullptr;
            if (chest == nullptr)
                throw std::logic_error("The chest of the product " + product.Name() +
                                       " is not among the configured chests");
            // The product's own rewards go in as an argument and the result replaces them, so the
            // list must be filled before this call.
            data.Rewards =
                Need(m_RewardService, "reward service")
                    .GetRewards(*chest, Need(m_BattleProgressService, "battle progress").ArenaRank(), data.Rewards);
            ShowChestOf(data, *chest, m_ZelvanConfiguration);
        }
        else if (data.Rewards.empty())
            co_return;
        // Unclaimed: the popup grants what it shows.
        co_await ScreenHolder().Show(ChestRewardPopup::ID, std::move(data), true)->WaitForHide();
    }
} // namespace Scripts::Runtime::Boothstrap::Commands
