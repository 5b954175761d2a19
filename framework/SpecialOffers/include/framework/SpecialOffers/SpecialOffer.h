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

    // A designer-authored offer of one product that runs for OfferTime once started. It lives
    // inside a settings asset, so the same object is the one live instance of the offer for the
    // whole run.
    class SpecialOffer : public virtual ISingleProductSpecialOffer
    {
    public:
        ENGINE_DECLARE_BASES(SpecialOffer, ISingleProductSpecialOffer);

        SpecialOffer() = default;
        SpecialOffer(const SpecialOffer&) = default;
        SpecialOffer& operator=(const SpecialOffer&) = default;

        // The product's id; offers with an id of their own answer that instead.
        std::string Id() const override;
        std::string Name() const override { return m_Caption.Value(); }
        bool WasShown() const override { return Showed; }
        // Below zero only: an offer exactly at its end still runs.
        bool Expired() const override { return m_RemainingTime.TotalSeconds() < 0; }
        Engine::TimeSpan RemainingTime() const override { return m_RemainingTime; }
        IGameProduct* GetProduct() override { return Product.Get(); }
        GameProduct* OfferProduct() const override { return Product.Get(); }
        const Engine::AssetRef& GraphicReference() const { return m_GraphicReference; }

        // Runs the timer from startedAt; the remaining time waits for the next Update.
        void Start(Engine::DateTime startedAt) override;
        // A start later than now (a clock set back) stops the offer rather than lengthen it.
        void Update(Engine::DateTime now) override;
        // Takes the started, start-time and shown state of a SpecialOfferData; the remaining
        // time stays as it was until the next Update.
        void Load(const ISpecialOfferData& data) override;
        std::shared_ptr<ISpecialOfferData> ToFLatData() const override;
        void Show() override { Showed = true; }

        // Designer fields.
        Engine::AssetLink<GameProduct> Product;
        Core::Localization::TextReference m_Caption;
        Engine::AssetRef m_GraphicReference;
        Core::Serialization::SerializableTimeSpan OfferTime;
        // Saved state.
        bool Started = false;
        bool Showed = false;
        Core::Serialization::SerializableDateTime StartedIn;

    protected:
        // The record ToFLatData fills; subclasses add their own state to it.
        std::shared_ptr<SpecialOfferData> MakeFlatData() const;

    private:
        Engine::TimeSpan m_RemainingTime;
    };

    // The conditions an offer system is asked with, as plain values.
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

    // The first three offer systems of the aggregator, by position.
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
