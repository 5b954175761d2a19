/*
 * Shows an offer of several products in a fixed row of cells, one product per cell, with a
 * background picture behind them. Show fills the cells and keeps the bundle, so that a later click
 * on a cell can choose its product there before the usual offer click runs. Pictures come straight
 * from the offer when it has a sprite, otherwise m_Pictures loads them by reference and holds them
 * until OnDestroy.
 */
#include "game/Shop/MultipleSpecialOfferPrefab.h"

#include "engine/assets/SpriteAsset.h"
#include "framework/AddressableUtils/AddressablesExtensions.h"
#include "framework/SpecialOffers/SpecialOffer.h"

#include <algorithm>
#include <string>

namespace Scripts::Runtime::Shop
{
    using Korvel::Framework::Shop::SpecialOffers::IMultipleProductsSpecialOffer;
    using Korvel::Framework::Shop::SpecialOffers::SpecialOffer;
    using Korvel::Framework::Shop::SpecialOffers::SpecialOfferPrefab;

    namespace
    {
        using CellClick = void (MultipleSpecialOfferPrefab::*)(Korvel::Framework::Shop::IGameProduct*);
        // The pointer type picks the overload that takes a product. Start and OnDestroy share this
        // constant because Remove has to name the same listener that Add registered.
        constexpr CellClick CellClicked = &MultipleSpecialOfferPrefab::OnOfferClick;
    } // namespace

    void MultipleSpecialOfferPrefab::Show(ISpecialOffer& offer)
    {
        SpecialOfferPrefab::Show(offer);
        if (auto* bundle = dynamic_cast<IMultipleProductsSpecialOffer*>(&offer))
        {
            m_Offer = bundle;
            const std::vector<IGameProduct*> products = bundle->OfferProducts();
            const std::vector<std::string>& bought = bundle->BoughtProducts();
            // Products beyond the last cell are not shown.
            for (size_t i = 0; i < products.size() && i < Offers.size(); ++i)
            {
                SingleProductSpecialOfferPrefab* cell = Offers[i].Get();
                if (cell == nullptr)
                    continue;
                // A product counts as bought only in a bundle whose products are sold one by one;
                // in other bundles the list of bought ids is ignored.
                const bool isBought = bundle->AllowBuyEachProduct() && products[i] != nullptr &&
                                      std::find(bought.begin(), bought.end(), products[i]->ProductId()) != bought.end();
                cell->SetProduct(products[i], isBought);
            }
            // A bundle of fewer products than cells shows no empty cells.
            for (size_t i = 0; i < Offers.size(); ++i)
                if (SingleProductSpecialOfferPrefab* cell = Offers[i].Get())
                    cell->Owner()->SetActive(i < products.size());
        }
        if (m_Background.Get() == nullptr)
            return;
        // A sprite the offer already has is set at once and needs no load. Without one the current
        // background stays until the load by reference finishes.
        if (const auto sprite = OfferSprite(offer))
        {
            m_Background->SetSprite(sprite);
            return;
        }
        if (const auto* ours = dynamic_cast<const SpecialOffer*>(&offer); ours && ours->GraphicReference().IsValidKey())
            m_Pictures->LoadBackground(m_Background, ours->GraphicReference(), Engine::ObjectRef<Engine::Object>(this))
                .Forget();
    }

    Korvel::Framework::Shop::IGameProduct* MultipleSpecialOfferPrefab::GetProduct()
    {
        return *m_Offer != nullptr ? (*m_Offer)->GetProduct() : nullptr;
    }

    void MultipleSpecialOfferPrefab::OnGraphicsSet(Engine::UI::Image& image, ISpecialOffer& offer)
    {
        // An offer with its own sprite needs nothing from the loader.
        if (OfferSprite(offer) != nullptr)
            return;
        const auto* ours = dynamic_cast<const SpecialOffer*>(&offer);
        // Only a picture whose reference was loaded before is shown here.
        if (ours == nullptr || !ours->GraphicReference().IsValidKey() || !ours->GraphicReference().HasOperation())
            return;
        m_Pictures->LoadPicture(image, ours->GraphicReference(), Engine::ObjectRef<Engine::Object>(this)).Forget();
    }

    void MultipleSpecialOfferPrefab::OnOfferClick(IGameProduct* product)
    {
        // The choice is stored in the bundle before the base click runs, so whatever that click
        // sets off finds the pressed cell's product already chosen.
        if (*m_Offer != nullptr)
            (*m_Offer)->ChoseProduct(product);
        SpecialOfferPrefab::OnOfferClick();
    }

    void MultipleSpecialOfferPrefab::Start()
    {
        for (const auto& cell : Offers)
            if (SingleProductSpecialOfferPrefab* alive = cell.Get())
                alive->OnSpecialOfferClick.Add({this, CellClicked});
    }

    void MultipleSpecialOfferPrefab::OnDestroy()
    {
        for (const auto& cell : Offers)
            if (SingleProductSpecialOfferPrefab* alive = cell.Get())
                alive->OnSpecialOfferClick.Remove({this, CellClicked});
        // Covers finished loads only. One still running is not stored yet and gives its own use
        // back once it finds this view gone.
        m_Pictures->ReleaseAll();
    }
} // namespace Scripts::Runtime::Shop
