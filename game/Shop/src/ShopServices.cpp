/*
 * Initialises the products and buy actions that take the game context, then hands the products to
 * the purchaser once the store is ready. DeInitialize undoes this with the purchaser and the
 * object list that Initialize stored.
 */
#include "game/Shop/ShopServices.h"

#include "framework/Shop/IPurchaser.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <algorithm>

namespace Scripts::Runtime::Shop
{
    ZelvanShopProductsService::ZelvanShopProductsService(Products products, BuyActions buyActions)
        : m_Products(std::move(products)), m_BuyActions(std::move(buyActions))
    {
    }

    std::vector<Boothstrap::IInitializableContext*> ZelvanShopProductsService::Initialisables() const
    {
        std::vector<Boothstrap::IInitializableContext*> all;
        auto add = [&all](Engine::Object* object)
        {
            auto* initialisable =
                object != nullptr ? dynamic_cast<Boothstrap::IInitializableContext*>(object) : nullptr;
            // Keeps the first place of an object met twice, so it is not initialised twice. If
            // products P and Q share action A and the list holds A and B, the result is P, A, Q,
            // B, provided all take the context.
            if (initialisable != nullptr && std::find(all.begin(), all.end(), initialisable) == all.end())
                all.push_back(initialisable);
        };
        // Entries of m_Products must be set, as they are dereferenced here; listed buy actions may
        // be null.
        for (const auto& product : m_Products)
        {
            add(product.get());
            add(product->GetBuyAction().Get());
        }
        for (const auto& action : m_BuyActions)
            add(action.get());
        return all;
    }

    void ZelvanShopProductsService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        // Stored so that DeInitialize reaches these same objects, even if a product's buy action
        // changes in between.
        m_Initialised = Initialisables();
        for (Boothstrap::IInitializableContext* initialisable : m_Initialised)
            initialisable->Initialize(context);
        m_Purchaser = context.ServiceLocator().Get<Korvel::Framework::Shop::IPurchaser>();
        if (m_Purchaser == nullptr)
            return;
        // Added before purchasing is initialised, so an event raised during that call is not
        // missed. A store that is already up gets the handler called directly.
        m_Purchaser->OnStoreInitialised.Add({this, &ZelvanShopProductsService::OnStoreInitialised});
        if (m_Purchaser->IsInitialized())
            OnStoreInitialised();
        else
            m_Purchaser->InitializePurchasing();
    }

    void ZelvanShopProductsService::DeInitialize()
    {
        if (m_Purchaser != nullptr)
            m_Purchaser->OnStoreInitialised.Remove({this, &ZelvanShopProductsService::OnStoreInitialised});
        m_Purchaser = nullptr;
        for (Boothstrap::IInitializableContext* initialisable : m_Initialised)
            initialisable->DeInitialize();
        m_Initialised.clear();
    }

    void ZelvanShopProductsService::OnStoreInitialised()
    {
        for (const auto& product : m_Products)
            product->Init(*m_Purchaser);
    }
} // namespace Scripts::Runtime::Shop
