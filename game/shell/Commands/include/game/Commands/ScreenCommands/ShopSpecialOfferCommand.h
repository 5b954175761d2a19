#pragma once

#include "game/Commands/ScreenCommands/ShowScreenCommand.h"
#include "game/Popups/SpecialOfferPopup.h"

#include <memory>

namespace Korvel::Framework::Shop
{
    class IPurchaser;
    class ShopProduct;
    namespace SpecialOffers
    {
        class ISpecialOffer;
    }
} // namespace Korvel::Framework::Shop
namespace Scripts::Runtime::Shop
{
    class IZelvanSpecialOffersAggregator;
    class IVideoOfferPrepareService;
} // namespace Scripts::Runtime::Shop
namespace Scripts::Runtime::Rewards
{
    class IZelvanRewardService;
}
namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}
namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}
namespace Scripts::Runtime::Services::PurchaseTier
{
    class IPurchaseTierService;
}

namespace Scripts::Runtime::Boothstrap::Commands
{
    // Puts one special offer in front of the player: waits for its video, shows the offer popup,
    // sells it through the store (retries allowed within the buy window), shows what was bought
    // in the chest-reward popup, which grants it, and reports each step to the offers and the
    // purchase tier.
    class ShopSpecialOfferCommand : public ShowScreenCommand<Screens::Popups::SpecialOfferPopup>
    {
    public:
        // Real-time seconds the popup waits for buy clicks, counted once from the first wait.
        static constexpr double CommandCancelTimeout = 45;
        static constexpr int32_t VideoOfferPrepareTimeoutSeconds = 30;
        static constexpr const char* Placement = "OfferPopup";

        // showAlreadyShowed: pick among every active offer, else among those not shown yet.
        ShopSpecialOfferCommand(int32_t priority, const Categories& categories, ConditionPtr condition,
                                bool showAlreadyShowed, bool repeatable);

        std::string_view TypeName() const override { return "ShopSpecialOfferCommand"; }

    protected:
        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        Engine::Task<> ShowScreen() override;

    private:
        using OfferPtr = std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffer>;

        Engine::Task<bool> DoBuyOffer(Screens::Popups::SpecialOfferPopup& popup, OfferPtr offer);
        Engine::Task<> ProcessOffer(Korvel::Framework::Shop::ShopProduct& product);
        Engine::Task<bool> TryToPurchase(Korvel::Framework::Shop::ShopProduct& product);

        bool m_ShowAlreadyShowed;
        Shop::IZelvanSpecialOffersAggregator* m_SpecialOfferManager = nullptr;
        Korvel::Framework::Shop::IPurchaser* m_Purchaser = nullptr;
        Rewards::IZelvanRewardService* m_RewardService = nullptr;
        Configuration::IZelvanConfiguration* m_ZelvanConfiguration = nullptr;
        Arena::IBattleProgressService* m_BattleProgressService = nullptr;
        Services::PurchaseTier::IPurchaseTierService* m_PurchaseTierService = nullptr;
        Shop::IVideoOfferPrepareService* m_VideoOfferPrepareService = nullptr;
    };
} // namespace Scripts::Runtime::Boothstrap::Commands
