/*
 * Keeps, for an offer with several products, the ids of those already bought, and carries that
 * list through Load and ToFLatData so that it survives saving. SetProductBought fills the list and
 * AllBought compares it with the product links.
 */
#include "game/Shop/SpecialOfferWithPrefab.h"

#include <algorithm>

namespace Scripts::Runtime::Shop
{
    using Korvel::Framework::Shop::IGameProduct;
    using Korvel::Framework::Shop::SpecialOffers::ISpecialOfferData;
    using Korvel::Framework::Shop::SpecialOffers::SpecialOfferData;

    // Links that resolve to nothing are left out, so the result can be shorter than Products and
    // its indices need not match.
    std::vector<IGameProduct*> MultipleProductsSpecialOfferWithPrefab::OfferProducts()
    {
        std::vector<IGameProduct*> products;
        for (const auto& link : Products)
            if (IGameProduct* product = link.Get())
                products.push_back(product);
        return products;
    }

    void MultipleProductsSpecialOfferWithPrefab::SetProductBought(IGameProduct* product)
    {
        if (product == nullptr)
            return;
        const std::string id = product->ProductId();
        // Keeps each id once, so reporting the same purchase twice changes nothing.
        if (std::find(m_BoughtProducts.begin(), m_BoughtProducts.end(), id) == m_BoughtProducts.end())
            m_BoughtProducts.push_back(id);
    }

    // A link that does not resolve counts as not bought, so the answer stays false while one is
    // unresolved. An empty product list gives true.
    bool MultipleProductsSpecialOfferWithPrefab::AllBought() const
    {
        return std::all_of(Products.begin(), Products.end(),
                           [&](const auto& link)
                           {
                               const IGameProduct* product = link.Get();
                               return product != nullptr && std::find(m_BoughtProducts.begin(), m_BoughtProducts.end(),
                                                                      product->ProductId()) != m_BoughtProducts.end();
                           });
    }

    void MultipleProductsSpecialOfferWithPrefab::Load(const ISpecialOfferData& data)
    {
        SpecialOfferWithPrefab::Load(data);
        // An empty saved list does not overwrite the ids already held; a filled one replaces them
        // and is not merged.
        if (const auto* record = dynamic_cast<const SpecialOfferData*>(&data);
            record != nullptr && !record->BoughtProducts.empty())
            m_BoughtProducts = record->BoughtProducts;
    }

    std::shared_ptr<ISpecialOfferData> MultipleProductsSpecialOfferWithPrefab::ToFLatData() const
    {
        std::shared_ptr<SpecialOfferData> data = MakeFlatData();
        data->BoughtProducts = m_BoughtProducts;
        return data;
    }
} // namespace Scripts::Runtime::Shop
