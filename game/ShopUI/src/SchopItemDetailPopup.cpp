/*
 * Shows the details of one shop item in a popup and closes it when the buy button is pressed.
 * Initialize links the buttons of the three detail views and DeInitialize unlinks them. Before
 * each showing, OnSetupBeforeShow picks one view by the offer in the data, hides the others and
 * fills the chosen one. A view that is not there is skipped throughout.
 */
#include "game/ShopUI/SchopItemDetailPopup.h"

#include "engine/core/SceneObject.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Shop/ShopCardOffer.h"
#include "game/ShopUI/OfferDetails.h"

namespace Scripts::UI::Shop
{
    namespace
    {
        // Sets the view's visibility and returns it only if it is to be shown and still alive. The
        // caller can thus hide and fill in one condition: a null result means there is nothing to
        // fill.
        template <typename View> View* ShowOnly(const Engine::ObjectRef<View>& view, bool shown)
        {
            View* alive = view.Get();
            if (alive != nullptr)
                alive->Owner()->SetActive(shown);
            return shown ? alive : nullptr;
        }
    } // namespace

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
    }

    void SchopItemDetailPopup::DeInitialize()
    {
        // Each handler added in Initialize is removed here with the same object and method pair,
        // so a button cannot call into the popup afterwards.
        if (CurrencyOfferDetail* view = CurrencyProductDetail.Get())
            view->OnBuyClick->Remove({this, &SchopItemDetailPopup::CurrencyBuy});
        if (ShopChestOfferDetail* view = ChestOfferDetail.Get())
            view->OnBuyClick->Remove({this, &SchopItemDetailPopup::ChestBuy});
        if (Shop::CardOfferDetail* view = CardOfferDetail.Get())
            view->OnBuyClick->Remove({this, &SchopItemDetailPopup::CardBuy});
        m_Context = nullptr;
    }

    Engine::Task<> SchopItemDetailPopup::OnSetupBeforeShow(ShopItemDetailScreenData data)
    {
        // Cleared for each showing, so a buy click from an earlier one does not count for this
        // item.
        m_BuyClicked = false;
        // At most one flag is true, with currency before chest before card. Data that holds both a
        // chest and a card offer shows the chest.
        const bool currency = data.CurrencyOffer != nullptr;
        const bool chest = !currency && data.ChestOffer != nullptr;
        const bool card = !currency && !chest && data.CardOffer != nullptr;
        if (CurrencyOfferDetail* view = ShowOnly(CurrencyProductDetail, currency))
            view->SetProduct(data.CurrencyOffer, data.UseMultiplication);
        if (ShopChestOfferDetail* view = ShowOnly(ChestOfferDetail, chest))
        {
            // Without a context or a progress service the chest is shown for arena rank 0.
            auto* progress = m_Context != nullptr
                                 ? m_Context->ServiceLocator().Get<Runtime::Arena::IBattleProgressService>()
                                 : nullptr;
            view->SetChestOffer(data.ChestOffer, progress != nullptr ? progress->ArenaRank() : 0);
        }
        if (Shop::CardOfferDetail* view = ShowOnly(CardOfferDetail, card))
            view->SetOffer(data.CardOffer);
        // Comes last because it moves the data away, which the views above still read.
        co_await DataPopup::OnSetupBeforeShow(std::move(data));
    }

    void SchopItemDetailPopup::BuyClick()
    {
        // Set before closing, so that code run by the close can already tell a purchase from a
        // dismissal.
        m_BuyClicked = true;
        CloseScreen();
    }
} // namespace Scripts::UI::Shop
