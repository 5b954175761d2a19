#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "framework/AddressableUtils/AssetReferenceAuto.h"
#include "framework/SpecialOffers/ISpecialOffer.h"
#include "framework/SpecialOffers/SpecialOfferPrefab.h"
#include "game/Shop/OfferPictures.h"
#include "game/Shop/SingleProductSpecialOfferPrefab.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Shop
{
    // The view of a bundle: one single-product cell per product. A click on a cell chooses its
    // product for the purchase that follows; with buying each allowed, bought cells say so.
    class MultipleSpecialOfferPrefab
        : public Engine::Behaviour<MultipleSpecialOfferPrefab,
                                   Korvel::Framework::Shop::SpecialOffers::SpecialOfferPrefab>
    {
    public:
        using IGameProduct = Korvel::Framework::Shop::IGameProduct;
        using ISpecialOffer = Korvel::Framework::Shop::SpecialOffers::ISpecialOffer;
        using SpecialOfferPrefab::OnOfferClick;

        Engine::ObjectRef<Engine::UI::Image> m_Background;
        // The product cells, one per product position.
        std::vector<Engine::ObjectRef<SingleProductSpecialOfferPrefab>> Offers;

        MultipleSpecialOfferPrefab() = default;
        MultipleSpecialOfferPrefab(const MultipleSpecialOfferPrefab& other) = default;

        void Show(ISpecialOffer& offer) override;
        // The product the bundle's last cell click chose.
        IGameProduct* GetProduct() override;
        void OnGraphicsSet(Engine::UI::Image& image, ISpecialOffer& offer) override;
        // Bound to every cell's click.
        void OnOfferClick(IGameProduct* product);

    protected:
        void Start() override;
        void OnDestroy() override;

    private:
        Engine::Transient<Korvel::Framework::Shop::SpecialOffers::IMultipleProductsSpecialOffer*> m_Offer{nullptr};
        Engine::Transient<OfferPictures> m_Pictures;
    };
} // namespace Scripts::Runtime::Shop
