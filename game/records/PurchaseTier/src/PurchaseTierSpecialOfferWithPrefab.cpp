/*
 * A special offer whose product follows the player's purchase tier at the moment it is first asked
 * for. GetProduct takes the tier from the service once and keeps it in m_PurchaseTier, so later
 * tier changes leave the offer alone, while Load and ToFLatData carry it through the saved record.
 */
#include "game/PurchaseTier/PurchaseTierSpecialOfferWithPrefab.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/PurchaseTier/PurchaseTierService.h"

namespace Scripts::Runtime::Services::PurchaseTier
{
    using Korvel::Framework::Shop::GameProduct;
    using Korvel::Framework::Shop::IGameProduct;
    using Korvel::Framework::Shop::SpecialOffers::ISpecialOfferData;
    using Korvel::Framework::Shop::SpecialOffers::SpecialOfferData;

    void PurchaseTierSpecialOfferWithPrefab::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_PurchaseTierService = context.ServiceLocator().Get<IPurchaseTierService>();
    }

    void PurchaseTierSpecialOfferWithPrefab::DeInitialize()
    {
        m_ProductSelector.ReleaseAssets();
        // The frozen tier stays, so ToFLatData can still write it, but GetProduct returns null
        // from here on.
        m_PurchaseTierService = nullptr;
    }

    IGameProduct* PurchaseTierSpecialOfferWithPrefab::GetProduct()
    {
        // Leaving before the tier is touched lets an ask that comes too early freeze nothing.
        if (m_PurchaseTierService == nullptr)
            return nullptr;
        // A negative tier means not frozen yet; zero already counts as a tier.
        if (m_PurchaseTier < 0)
            m_PurchaseTier = m_PurchaseTierService->GetPurchaseTier();
        m_ProductSelector.SelectProduct(m_PurchaseTier);
        return m_ProductSelector.SelectedProduct;
    }

    GameProduct* PurchaseTierSpecialOfferWithPrefab::OfferProduct() const
    {
        // Asking freezes the tier, as GetProduct does; offers are never const objects.
        return dynamic_cast<GameProduct*>(const_cast<PurchaseTierSpecialOfferWithPrefab*>(this)->GetProduct());
    }

    void PurchaseTierSpecialOfferWithPrefab::Load(const ISpecialOfferData& data)
    {
        SpecialOfferWithPrefab::Load(data);
        // A record of another type leaves the tier as it is, while a saved -1 makes the offer ask
        // the service again.
        if (const auto* record = dynamic_cast<const SpecialOfferData*>(&data))
            m_PurchaseTier = record->PurchaseTier;
    }

    std::shared_ptr<ISpecialOfferData> PurchaseTierSpecialOfferWithPrefab::ToFLatData() const
    {
        std::shared_ptr<SpecialOfferData> data = MakeFlatData();
        data->PurchaseTier = m_PurchaseTier;
        return data;
    }

    void RegisterPurchaseTierOfferTypes()
    {
        // Offer settings in JSON give this name as their "$type", so the two must stay equal.
        Engine::Reflect::TypeRegistry::Register<PurchaseTierSpecialOfferWithPrefab>(
            "PurchaseTierSpecialOfferWithPrefab");
    }
} // namespace Scripts::Runtime::Services::PurchaseTier
