#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableDateTime.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "framework/Localization/TextReference.h"
#include "framework/Shop/GameProduct.h"
#include "framework/SpecialOffers/ISpecialOffer.h"
#include "framework/SpecialOffers/ISpecialOffersSetting.h"

#include <memory>
#include <string>

namespace Korvel::Framework::Shop::SpecialOffers
{
    // An offer of one product.
    class ISingleProductSpecialOffer : public virtual ISpecialOffer
    {
    public:
        virtual GameProduct* OfferProduct() const = 0;
    };

    // One product on sale for OfferTime from its start. The object is loaded with its settings
    // asset and stays the offer's only instance while the game runs.
    class SpecialOffer : public virtual ISingleProductSpecialOffer
    {
    public:
        ENGINE_DECLARE_BASES(SpecialOffer, ISingleProductSpecialOffer);

        SpecialOffer() = default;
        SpecialOffer(const SpecialOffer&) = default;
        SpecialOffer& operator=(const SpecialOffer&) = default;

        // Named after its product unless a subclass carries its own id.
        std::string Id() const override;
        std::string Name() const override { return m_Caption.Value(); }
        bool WasShown() const override { return Showed; }
        // Still running on its very last second.
        bool Expired() const override { return m_RemainingTime.TotalSeconds() < 0; }
        Engine::TimeSpan RemainingTime() const override { return m_RemainingTime; }
        IGameProduct* GetProduct() override { return Product.Get(); }
        GameProduct* OfferProduct() const override { return Product.Get(); }
        const Engine::AssetRef& GraphicReference() const { return m_GraphicReference; }

        // The countdown itself is worked out by the next Update.
        void Start(Engine::DateTime startedAt) override;
        // A clock turned back must not make an offer last longer: it ends it.
        void Update(Engine::DateTime now) override;
        // Restores what was saved; the countdown waits for the next Update.
        void Load(const ISpecialOfferData& data) override;
        std::shared_ptr<ISpecialOfferData> ToFLatData() const override;
        void Show() override { Showed = true; }

        // Set in the settings asset.
        Engine::AssetLink<GameProduct> Product;
        Core::Localization::TextReference m_Caption;
        Engine::AssetRef m_GraphicReference;
        Core::Serialization::SerializableTimeSpan OfferTime;
        // Kept across starts.
        bool Started = false;
        bool Showed = false;
        Core::Serialization::SerializableDateTime StartedIn;

    protected:
        // Subclasses extend this record with what they save.
        std::shared_ptr<SpecialOfferData> MakeFlatData() const;

    private:
        Engine::TimeSpan m_RemainingTime;
    };

    // What a scheduler decides with, held by value.
    class SpecialOfferConditionInput final : public ISpecialOfferConditions
    {
    public:
        SpecialOfferConditionInput(Engine::DateTime lastOfferAdded, Engine::DateTime now)
            : LastOffer(lastOfferAdded), Now(now)
        {
        }
        Engine::DateTime LastOfferAdded() const override { return LastOffer; }

        Engine::DateTime LastOffer;
        Engine::DateTime Now;
    };

    // Schedulers addressed by their place in the aggregator's list.
    enum class OfferType : int32_t
    {
        Arena = 0,
        Multiple = 1,
        Payment = 2,
    };
} // namespace Korvel::Framework::Shop::SpecialOffers

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::SpecialOffers::SpecialOffer>()
{
    using T = Korvel::Framework::Shop::SpecialOffers::SpecialOffer;
    return Record<T>("SpecialOffer")
        .Field("Product", &T::Product)
        .Field("m_Caption", &T::m_Caption)
        .Field("m_GraphicReference", &T::m_GraphicReference)
        .Field("OfferTime", &T::OfferTime)
        .Field("Started", &T::Started)
        .Field("Showed", &T::Showed)
        .Field("StartedIn", &T::StartedIn);
}
