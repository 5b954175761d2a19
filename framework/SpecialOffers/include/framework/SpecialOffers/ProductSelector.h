#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/AssetRef.h"
#include "engine/reflect/Describe.h"
#include "framework/Shop/GameProduct.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace Korvel::Framework::Shop::SpecialOffers
{
    namespace detail
    {
        // Ties go to the earlier entry so a content change elsewhere does not flip the pick.
        template <typename TEntry> TEntry* NearestTier(std::vector<TEntry>& tiers, int32_t tier)
        {
            TEntry* best = nullptr;
            int64_t bestDistance = 0;
            for (TEntry& entry : tiers)
            {
                const int64_t distance = std::llabs(static_cast<int64_t>(entry.Tier) - tier);
                if (best == nullptr || distance < bestDistance)
                {
                    best = &entry;
                    bestDistance = distance;
                }
            }
            return best;
        }
    } // namespace detail

    struct ProductTier
    {
        Engine::AssetLink<GameProduct> Product;
        int32_t Tier = 0;
    };

    // One product per purchase tier, all loaded up front.
    class ProductSelector
    {
    public:
        // An empty list leaves the current pick.
        void SelectProduct(int32_t tier)
        {
            if (const ProductTier* entry = detail::NearestTier(m_Tiers, tier))
                SelectedProduct = entry->Product.Shared();
        }

        std::vector<ProductTier> m_Tiers;
        std::shared_ptr<GameProduct> SelectedProduct;
    };

    // Loads its product the first time it is asked, waiting for it.
    class GameProductReference : public Engine::AssetRef
    {
    public:
        using Engine::AssetRef::AssetRef;
        // Nothing when the reference is blank or the product cannot be loaded.
        IGameProduct* Asset();

    private:
        std::shared_ptr<GameProduct> m_Loaded;
    };

    struct LazyProductTier
    {
        GameProductReference m_ProductReference;
        int32_t Tier = 0;
        IGameProduct* Product() { return m_ProductReference.Asset(); }
    };

    // One product per purchase tier; only the picked one is ever loaded.
    class LazyProductSelector
    {
    public:
        // An empty list leaves the current pick.
        void SelectProduct(int32_t tier)
        {
            if (LazyProductTier* entry = detail::NearestTier(Tiers, tier))
                SelectedProduct = entry->Product();
        }
        // Safe to call for tiers that never loaded.
        void ReleaseAssets();

        std::vector<LazyProductTier> Tiers;
        IGameProduct* SelectedProduct = nullptr;
    };
} // namespace Korvel::Framework::Shop::SpecialOffers

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::SpecialOffers::ProductTier>()
{
    using T = Korvel::Framework::Shop::SpecialOffers::ProductTier;
    return Record<T>("ProductTier").Field("Product", &T::Product).Field("Tier", &T::Tier);
}

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::SpecialOffers::ProductSelector>()
{
    using T = Korvel::Framework::Shop::SpecialOffers::ProductSelector;
    return Record<T>("ProductSelector").Field("m_Tiers", &T::m_Tiers);
}

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::SpecialOffers::LazyProductTier>()
{
    using T = Korvel::Framework::Shop::SpecialOffers::LazyProductTier;
    return Record<T>("LazyProductTier").Field("m_ProductReference", &T::m_ProductReference).Field("Tier", &T::Tier);
}

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::SpecialOffers::LazyProductSelector>()
{
    using T = Korvel::Framework::Shop::SpecialOffers::LazyProductSelector;
    return Record<T>("LazyProductSelector").Field("Tiers", &T::Tiers);
}
