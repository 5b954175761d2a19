#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "framework/SpecialOffers/SpecialOffer.h"
#include "game/Shop/ISpecialOfferWithPrefab.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Shop
{
    // The game's offer of one product with a view of its own.
    class SpecialOfferWithPrefab : public Korvel::Framework::Shop::SpecialOffers::SpecialOffer,
                                   public virtual ISpecialOfferWithPrefab
    {
    public:
        ENGINE_DECLARE_BASES(SpecialOfferWithPrefab, Korvel::Framework::Shop::SpecialOffers::SpecialOffer,
                             ISpecialOfferWithPrefab);

        const Engine::AssetRef& PrefabReference() const override { return m_PrefabReference; }
        // The view plays an intro and a loop video.
        bool HasVideo() const { return m_HasVideo; }
        void SetDefaultPrefab(const Engine::AssetRef& reference) { m_PrefabReference = reference; }

        // Designer fields.
        Engine::AssetRef m_PrefabReference;
        bool m_HasVideo = false;
    };

    // An offer of several products shown side by side, with an id of its own. With
    // m_AllowBuyEachProduct the products are bought one by one and the bought ones are saved.
    class MultipleProductsSpecialOfferWithPrefab
        : public SpecialOfferWithPrefab,
          public virtual Korvel::Framework::Shop::SpecialOffers::IMultipleProductsSpecialOffer
    {
    public:
        ENGINE_DECLARE_BASES(MultipleProductsSpecialOfferWithPrefab, SpecialOfferWithPrefab,
                             Korvel::Framework::Shop::SpecialOffers::IMultipleProductsSpecialOffer);

        std::string Id() const override { return m_OfferId; }
        bool AllowBuyEachProduct() const override { return m_AllowBuyEachProduct; }
        const std::vector<std::string>& BoughtProducts() const override { return m_BoughtProducts; }
        // The set products, in display order.
        std::vector<Korvel::Framework::Shop::IGameProduct*> OfferProducts() override;
        void ChoseProduct(Korvel::Framework::Shop::IGameProduct* product) override { m_ChosenProduct = product; }
        // The chosen product; null until one is chosen.
        Korvel::Framework::Shop::IGameProduct* GetProduct() override { return m_ChosenProduct; }
        void SetProductBought(Korvel::Framework::Shop::IGameProduct* product) override;
        bool AllBought() const override;
        void Load(const Korvel::Framework::Shop::SpecialOffers::ISpecialOfferData& data) override;
        std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOfferData> ToFLatData() const override;

        // Designer fields.
        std::string m_OfferId;
        bool m_AllowBuyEachProduct = false;
        std::vector<Engine::AssetLink<Korvel::Framework::Shop::GameProduct>> Products;

    private:
        Korvel::Framework::Shop::IGameProduct* m_ChosenProduct = nullptr;
        std::vector<std::string> m_BoughtProducts;
    };
} // namespace Scripts::Runtime::Shop

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOfferWithPrefab>()
{
    using T = Scripts::Runtime::Shop::SpecialOfferWithPrefab;
    return Record<T>("SpecialOfferWithPrefab")
        .Base<Korvel::Framework::Shop::SpecialOffers::SpecialOffer>()
        .Field("m_PrefabReference", &T::m_PrefabReference)
        .Field("m_HasVideo", &T::m_HasVideo);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::MultipleProductsSpecialOfferWithPrefab>()
{
    using T = Scripts::Runtime::Shop::MultipleProductsSpecialOfferWithPrefab;
    return Record<T>("MultipleProductsSpecialOfferWithPrefab")
        .Base<Scripts::Runtime::Shop::SpecialOfferWithPrefab>()
        .Field("m_OfferId", &T::m_OfferId)
        .Field("m_AllowBuyEachProduct", &T::m_AllowBuyEachProduct)
        .Field("Products", &T::Products);
}
