/*
 * Shows one shop item in full and reports whether the player chose to buy it. AskToBuy shows the
 * screen and waits for it to hide; OnSetupBeforeShow turns on the detail view that fits the data,
 * and BuyClick records the purchase that AskToBuy reads at the end. Initialize has to come before
 * the first show, since it subscribes the popup to the views' buy events and supplies the context
 * from which the chest view's arena rank is read.
 */
#include "game/ShopUI/SchopItemDetailPopup.h"

#include "engine/core/SceneObject.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Shop/ShopCardOffer.h"
#include "game/ShopUI/OfferDetails.h"

namespace Scripts::UI::Shop
{
    namespace
    {
        // Switches the view's object on or off and returns the view if it is both alive and shown,
        // so the caller's if body fills the chosen view and skips the hidden ones.
        template <typename View> View* ShowOnly(const Engine::ObjectRef<View>& view, bool shown)
        {
            View* alive = view.Get();
            if (alive != nullptr)
                alive->Owner()->SetActive(shown);
            return shown ? alive : nullptr;
        }
    } // namespace

    // The cost views sit inside detail views that are built inactive, so the search for them must
    // reach inactive children.
    void SchopItemDetailPopup::Initialize(Runtime::Boothstrap::IZelvanGameContext& context)
    {
        m_Context = &context;
        if (CurrencyOfferDetail* view = CurrencyProductDetail.Get())
            view->OnBuyClick->Add({this, &SchopItemDetailPopup::CurrencyBuy});
        if (ShopChestOfferDetail* view = ChestOfferDetail.Get())
            view->OnBuyClick->Add({this, &SchopItemDetailPopup::ChestBuy});
        if (Shop::CardOfferDetail* view = CardOfferDetail.Get())
        {
            view->Initialize(context);
            view->OnBuyClick->Add({this, &SchopItemDetailPopup::CardBuy});
        }
        if (ShopChestOfferDetail* view = ChestOfferDetail.Get())
            view->Initialize(context);
        if (ProfileAvatarOfferDetail* view = AvatarOfferDetail.Get())
            view->OnBuyClick->Add({this, &SchopItemDetailPopup::AvatarBuy});
        // The prices are coloured by what the player owns.
        for (Runtime::Screens::CurrencyChangeView* cost :
             Owner()->GetComponentsInChildren<Runtime::Screens::CurrencyChangeView>(true))
            cost->Initialize(context);
    }

    // Each Remove names the same object and method pair as its Add in Initialize; a different pair
    // would leave the handler subscribed.
    void SchopItemDetailPopup::DeInitialize()
    {
        if (CurrencyOfferDetail* view = CurrencyProductDetail.Get())
            view->OnBuyClick->Remove({this, &SchopItemDetailPopup::CurrencyBuy});
        if (ShopChestOfferDetail* view = ChestOfferDetail.Get())
            view->OnBuyClick->Remove({this, &SchopItemDetailPopup::ChestBuy});
        if (Shop::CardOfferDetail* view = CardOfferDetail.Get())
            view->OnBuyClick->Remove({this, &SchopItemDetailPopup::CardBuy});
        if (ProfileAvatarOfferDetail* view = AvatarOfferDetail.Get())
            view->OnBuyClick->Remove({this, &SchopItemDetailPopup::AvatarBuy});
        m_Context = nullptr;
    }

    Engine::Task<> SchopItemDetailPopup::OnSetupBeforeShow(ShopItemDetailScreenData data)
    {
        // Without this reset, an earlier purchase would make a later cancelled show count as a
        // buy.
        m_BuyClicked = false;
        // At most one flag ends up true, tried in the order currency, chest, card, avatar: data
        // with both a currency and a chest offer shows the currency alone.
        const bool currency = data.CurrencyOffer != nullptr;
        const bool chest = !currency && data.ChestOffer != nullptr;
        const bool card = !currency && !chest && data.CardOffer != nullptr;
        const bool avatar = !currency && !chest && !card && data.AvatarOffer.has_value();
        if (CurrencyOfferDetail* view = ShowOnly(CurrencyProductDetail, currency))
            view->SetProduct(data.CurrencyOffer, data.UseMultiplication);
        if (ShopChestOfferDetail* view = ShowOnly(ChestOfferDetail, chest))
        {
            // With no context or no progress service the chest is shown for rank 0.
            auto* progress = m_Context != nullptr
                                 ? m_Context->ServiceLocator().Get<Runtime::Arena::IBattleProgressService>()
                                 : nullptr;
            view->SetChestOffer(data.ChestOffer, progress != nullptr ? progress->ArenaRank() : 0);
        }
        if (Shop::CardOfferDetail* view = ShowOnly(CardOfferDetail, card))
            view->SetOffer(data.CardOffer);
        if (ProfileAvatarOfferDetail* view = ShowOnly(AvatarOfferDetail, avatar))
            view->SetAvatar(*data.AvatarOffer);
        // The data is moved away here, so this has to follow the views that read their offers from
        // it.
        co_await DataPopup::OnSetupBeforeShow(std::move(data));
    }

    Engine::Task<bool> SchopItemDetailPopup::AskToBuy(Korvel::Framework::Screens::IScreenHolder* holder,
                                                      ShopItemDetailScreenData data)
    {
        if (holder == nullptr)
            co_return false;
        const auto operation = holder->Show(ID, std::move(data), true);
        SchopItemDetailPopup* popup = co_await operation->WaitForHide();
        // A null popup counts as no purchase.
        co_return popup != nullptr && popup->BuyClicked();
    }

    void SchopItemDetailPopup::BuyClick()
    {
        // Set before closing, because AskToBuy reads the flag once the screen has hidden.
        m_BuyClicked = true;
        CloseScreen();
    }
} // namespace Scripts::UI::Shop
