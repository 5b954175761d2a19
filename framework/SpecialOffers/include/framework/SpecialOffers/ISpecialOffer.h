#pragma once

#include "engine/text/DateTime.h"
#include "framework/Shop/IGameProduct.h"
#include "framework/SpecialOffers/SpecialOfferData.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Framework::Shop::SpecialOffers
{
    // One timed offer. Update recomputes RemainingTime; the offer is expired once that is
    // negative.
    class ISpecialOffer
    {
    public:
        virtual ~ISpecialOffer() = default;

        virtual std::string Id() const = 0;
        virtual std::string Name() const = 0;
        virtual bool WasShown() const = 0;
        virtual bool Expired() const = 0;
        virtual Engine::TimeSpan RemainingTime() const = 0;
        virtual IGameProduct* GetProduct() = 0;
        virtual void Start(Engine::DateTime startedAt) = 0;
        virtual void Update(Engine::DateTime now) = 0;
        // Restores the started, start-time and shown state.
        virtual void Load(const ISpecialOfferData& data) = 0;
        // A SpecialOfferData: the aggregator and the manager save nothing else.
        virtual std::shared_ptr<ISpecialOfferData> ToFLatData() const = 0;
        virtual void Show() = 0;
    };

    using SpecialOfferList = std::vector<std::shared_ptr<ISpecialOffer>>;

    // An offer of several products; with AllowBuyEachProduct each is bought on its own.
    class IMultipleProductsSpecialOffer : public virtual ISpecialOffer
    {
    public:
        virtual bool AllowBuyEachProduct() const = 0;
        virtual const std::vector<std::string>& BoughtProducts() const = 0;
        virtual std::vector<IGameProduct*> OfferProducts() = 0;
        virtual void ChoseProduct(IGameProduct* product) = 0;
        virtual void SetProductBought(IGameProduct* product) = 0;
        virtual bool AllBought() const = 0;
    };

    // An offer whose product is picked by the player's purchase tier.
    class IPurchaseTierSpecialOffer : public virtual ISpecialOffer
    {
    };
} // namespace Korvel::Framework::Shop::SpecialOffers
