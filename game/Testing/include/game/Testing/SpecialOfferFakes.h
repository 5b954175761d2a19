/*
 * Simple special offers for tests, one plain and one that also carries a prefab reference. Neither
 * reacts to time: starting, updating and loading do nothing, and the remaining time stays at one
 * hour.
 */
#pragma once

#include "framework/Shop/IGameProduct.h"
#include "framework/SpecialOffers/ISpecialOffer.h"
#include "game/Shop/ISpecialOfferWithPrefab.h"

#include <memory>
#include <string>

namespace Scripts::Testing
{
    // An offer of one product (none when not given), shown once the aggregator says so.
    class PlainOffer : public virtual Korvel::Framework::Shop::SpecialOffers::ISpecialOffer
    {
    public:
        // The product is kept as a raw pointer and not owned, so it must outlive the offer.
        PlainOffer(std::string id, Korvel::Framework::Shop::IGameProduct* product)
            : m_Id(std::move(id)), m_Product(product)
        {
        }
        std::string Id() const override { return m_Id; }
        std::string Name() const override { return m_Id; }
        bool WasShown() const override { return m_Shown; }
        bool Expired() const override { return false; }
        Engine::TimeSpan RemainingTime() const override { return Engine::TimeSpan::FromHours(1); }
        Korvel::Framework::Shop::IGameProduct* GetProduct() override { return m_Product; }
        void Start(Engine::DateTime) override {}
        void Update(Engine::DateTime) override {}
        void Load(const Korvel::Framework::Shop::SpecialOffers::ISpecialOfferData&) override {}
        std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOfferData> ToFLatData() const override
        {
            // There is no saved form, so callers get null here.
            return nullptr;
        }
        // Nothing sets the flag back, so an offer once shown stays shown.
        void Show() override { m_Shown = true; }

    private:
        std::string m_Id;
        Korvel::Framework::Shop::IGameProduct* m_Product;
        bool m_Shown = false;
    };

    class ViewOffer final : public PlainOffer, public Scripts::Runtime::Shop::ISpecialOfferWithPrefab
    {
    public:
        using PlainOffer::PlainOffer;
        // The reference is default-constructed and has no setter, so it names no particular
        // prefab.
        const Engine::AssetRef& PrefabReference() const override { return m_Prefab; }

    private:
        Engine::AssetRef m_Prefab;
    };
} // namespace Scripts::Testing
