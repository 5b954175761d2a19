/*
 * Resolves a product reference to its loaded asset on first use, blocking until the load ends, and
 * lets a selector give back the assets its tiers have asked for.
 */
#include "framework/SpecialOffers/ProductSelector.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Korvel::Framework::Shop::SpecialOffers
{
    IGameProduct* GameProductReference::Asset()
    {
        const std::string& key = Key();
        // An empty key passes this test too, so neither it nor a blank one starts a load.
        if (std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
            return nullptr;
        if (m_Loaded == nullptr)
        {
            const Engine::AssetOp<GameProduct> load = LoadAssetAsync<GameProduct>();
            m_Loaded = load.WaitForCompletion();
        }
        return m_Loaded.get();
    }

    void LazyProductSelector::ReleaseAssets()
    {
        for (LazyProductTier& tier : Tiers)
            if (tier.m_ProductReference.HasOperation())
                tier.m_ProductReference.ReleaseAsset();
    }
} // namespace Korvel::Framework::Shop::SpecialOffers
