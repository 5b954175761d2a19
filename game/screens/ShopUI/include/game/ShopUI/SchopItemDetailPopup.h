#pragma once

#include "engine/core/ObjectRef.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Shop/ShopProduct.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Popups/DataPopup.h"
#include "game/ShopUI/OfferDetails.h"

#include <memory>
#include <optional>

namespace Korvel::Framework::Screens
{
    class IScreenHolder;
}
namespace Scripts::Runtime::Settings
{
    class ProfileAvatarSettings;
}
namespace Scripts::Runtime::Shop
{
    class ShopCardOffer;
}

namespace Scripts::UI::Shop
{
    // A profile avatar for sale, as the avatar view shows it.
    struct AvatarOffer
    {
        const Runtime::Settings::ProfileAvatarSettings* Settings = nullptr;
        Korvel::Framework::Currencies::CurrencyChange Cost;
    };

    // What the shop item popup shows: the first item set, in this order.
    struct ShopItemDetailScreenData
    {
        Korvel::Framework::Shop::InGameExchangeProduct* CurrencyOffer = nullptr;
        Korvel::Framework::Shop::InGameChestProduct* ChestOffer = nullptr;
        std::shared_ptr<Runtime::Shop::ShopCardOffer> CardOffer;
        std::optional<Shop::AvatarOffer> AvatarOffer;
        bool UseMultiplication = false;
    };

    // An item of the shop before an in-game purchase, with its buy button: it remembers that buy
    // was pressed and closes. The caller buys once it is hidden, when BuyClicked is true.
    class SchopItemDetailPopup
        : public Runtime::Screens::Popups::DataPopup<SchopItemDetailPopup, ShopItemDetailScreenData>,
          public Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(SchopItemDetailPopup, Korvel::Framework::Screens::Screen,
                             Runtime::Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/SchopItemDetailPopup";

        // Each view may be absent on a template.
        Engine::ObjectRef<CurrencyOfferDetail> CurrencyProductDetail;
        Engine::ObjectRef<Shop::ShopChestOfferDetail> ChestOfferDetail;
        Engine::ObjectRef<Shop::CardOfferDetail> CardOfferDetail;
        Engine::ObjectRef<Shop::ProfileAvatarOfferDetail> AvatarOfferDetail;
        Engine::ObjectRef<Engine::UI::Button> CloseButton;

        bool BuyClicked() const { return m_BuyClicked; }
        // The views' buy events land here.
        void BuyClick();

        void Initialize(Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        // Closes without buying.
        void CloseClick() { CloseScreen(); }

        static Engine::SceneObject* BuildTemplate();

        // Shows the item on top of the holder's stack and answers, once the popup is gone,
        // whether buy was pressed; false without a holder.
        static Engine::Task<bool> AskToBuy(Korvel::Framework::Screens::IScreenHolder* holder,
                                           ShopItemDetailScreenData data);

    protected:
        Engine::Task<> OnSetupBeforeShow(ShopItemDetailScreenData data) override;

    private:
        void CurrencyBuy(const void*, Korvel::Framework::Shop::InGameExchangeProduct*) { BuyClick(); }
        void ChestBuy(const void*, Korvel::Framework::Shop::InGameChestProduct*) { BuyClick(); }
        void CardBuy(const void*, Runtime::Shop::ShopCardOffer*) { BuyClick(); }
        void AvatarBuy(const void*, const Runtime::Settings::ProfileAvatarSettings*) { BuyClick(); }

        bool m_BuyClicked = false;
        Runtime::Boothstrap::IZelvanGameContext* m_Context = nullptr;
    };
} // namespace Scripts::UI::Shop
