/*
 * Shows a special offer of several products as a set of cells with a background picture. Show
 * hands each product to the cell of the same index, and a click in a cell comes back through the
 * handler added in Start, which tells the offer the chosen product. Pictures that are not at hand
 * are loaded by detached tasks. Each task's asset reference is kept while its sprite is on show,
 * and unloaded when another replaces it or the view is destroyed.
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
        // The typed pointer picks the OnOfferClick overload that takes a product. Start and
        // OnDestroy both use it, so the handler removed is the one that was added.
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
                // A cell counts as bought only when the offer sells its products one by one. With
                // products A and B and B already bought, the second cell is marked if
                // AllowBuyEachProduct is true, and neither is if it is false. An unset product
                // still reaches its cell, as not bought.
                const bool isBought = bundle->AllowBuyEachProduct() && products[i] != nullptr &&
                                      std::find(bought.begin(), bought.end(), products[i]->ProductId()) != bought.end();
                cell->SetProduct(products[i], isBought);
            }
        }
        if (m_Background.Get() == nullptr)
            return;
        // A sprite the offer already has is set at once; only without one is the graphic reference
        // loaded.
        if (const auto sprite = OfferSprite(offer))
        {
            m_Background->SetSprite(sprite);
            return;
        }
        if (const auto* ours = dynamic_cast<const SpecialOffer*>(&offer); ours && ours->GraphicReference().IsValidKey())
            LoadOfferBackground(m_Background, ours->GraphicReference()).Forget();
    }

    Korvel::Framework::Shop::IGameProduct* MultipleSpecialOfferPrefab::GetProduct()
    {
        // Null until an offer of several products has been shown.
        return *m_Offer != nullptr ? (*m_Offer)->GetProduct() : nullptr;
    }

    void MultipleSpecialOfferPrefab::OnGraphicsSet(Engine::UI::Image& image, ISpecialOffer& offer)
    {
        if (OfferSprite(offer) != nullptr)
            return;
        const auto* ours = dynamic_cast<const SpecialOffer*>(&offer);
        // Only a picture whose reference was loaded before is shown here.
        if (ours == nullptr || !ours->GraphicReference().IsValidKey() || !ours->GraphicReference().HasOperation())
            return;
        // The cache holds one reference per image, under the image's instance id; the image's
        // earlier one is released before the new load.
        const uint64_t key = image.InstanceId();
        if (auto cached = m_CachedSpriteReferences->find(key); cached != m_CachedSpriteReferences->end())
        {
            cached->second->UnloadAsset();
            m_CachedSpriteReferences->erase(cached);
        }
        LoadPicture(Engine::ObjectRef<Engine::UI::Image>(&image), key, ours->GraphicReference()).Forget();
    }

    void MultipleSpecialOfferPrefab::OnOfferClick(IGameProduct* product)
    {
        // The choice is made before the base class handles the click, so the offer already knows
        // its product by then.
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
        for (auto& [key, reference] : *m_CachedSpriteReferences)
            reference->UnloadAsset();
        m_CachedSpriteReferences->clear();
        if (*m_CachedGraphicReference != nullptr)
        {
            (*m_CachedGraphicReference)->UnloadAsset();
            m_CachedGraphicReference = nullptr;
        }
    }

    // The parameters are taken by value because the task can outlive the call that started it.
    Engine::Task<> MultipleSpecialOfferPrefab::LoadOfferBackground(Engine::ObjectRef<Engine::UI::Image> background,
                                                                   Engine::AssetRef reference)
    {
        if (*m_CachedGraphicReference != nullptr)
        {
            (*m_CachedGraphicReference)->UnloadAsset();
            m_CachedGraphicReference = nullptr;
        }
        auto counted = std::make_shared<::Utils::AssetReferenceSpriteAuto>(reference.Key(), reference.SubObjectName());
        const std::shared_ptr<Engine::SpriteAsset> sprite =
            co_await Miskana::Game::Utils::AddressablesExtensions::LoadObject<Engine::SpriteAsset>(*counted, false);
        // The image or the view may have been destroyed during the wait. Then, as when no sprite
        // came, the new reference is unloaded instead of kept.
        if (sprite != nullptr && sprite->Sprite() != nullptr && background.Get() != nullptr && !IsDestroyed())
        {
            background->SetSprite(sprite->Sprite());
            // Checked again because another load may have finished during the wait: if two start
            // while nothing is cached, the second to finish unloads the reference the first one
            // stored.
            if (*m_CachedGraphicReference != nullptr)
                (*m_CachedGraphicReference)->UnloadAsset();
            m_CachedGraphicReference = counted;
        }
        else
            counted->UnloadAsset();
    }

    Engine::Task<> MultipleSpecialOfferPrefab::LoadPicture(Engine::ObjectRef<Engine::UI::Image> image, uint64_t key,
                                                           Engine::AssetRef reference)
    {
        auto counted = std::make_shared<::Utils::AssetReferenceSpriteAuto>(reference.Key(), reference.SubObjectName());
        const std::shared_ptr<Engine::SpriteAsset> sprite =
            co_await Miskana::Game::Utils::AddressablesExtensions::LoadObject<Engine::SpriteAsset>(*counted, false);
        if (sprite != nullptr && sprite->Sprite() != nullptr && image.Get() != nullptr && !IsDestroyed())
        {
            image->SetSprite(sprite->Sprite());
            auto& cache = *m_CachedSpriteReferences;
            // Another load for the same image may have stored its reference during the wait; it is
            // released before its entry is overwritten.
            if (auto earlier = cache.find(key); earlier != cache.end())
                earlier->second->UnloadAsset();
            cache[key] = counted;
        }
        else
            counted->UnloadAsset();
    }
} // namespace Scripts::Runtime::Shop
