/*
 * Supplies the asset, payload, catalogue, holder and reference types that the payload tests share.
 * ThingReference sends its lookups to ThingCatalogue and takes each value from the payload or,
 * failing that, from the Thing asset. The Describe specialisations list the fields for reflection,
 * and RegisterTypes has to run before a test loads content that names these types.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Runtime/AssetReferenceWithPayload.h"
#include "game/Runtime/PayloadCatalogue.h"
#include "game/Runtime/PayloadCatalogueHolder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace PayloadFixtures
{
    class Thing : public Engine::DataAssetOf<Thing>
    {
    public:
        int32_t Id = 0;
        std::string Title;
    };

    // Mirrors the fields of Thing, so a value can come from either side. The virtual destructor
    // makes the class polymorphic, which lets a base pointer be tested for a derived payload.
    class ThingPayload
    {
    public:
        ENGINE_DECLARE_BASES(ThingPayload);
        virtual ~ThingPayload() = default;
        int32_t Id = 0;
        std::string Title;
    };

    class OtherThingPayload : public ThingPayload
    {
    public:
        ENGINE_DECLARE_BASES(OtherThingPayload, ThingPayload);
        int32_t Extra = 0;
    };

    class ThingCatalogue : public Scripts::Runtime::PayloadCatalogue<ThingCatalogue, ThingPayload>
    {
    };

    class ThingCatalogueHolder
        : public Engine::Behaviour<ThingCatalogueHolder,
                                   Scripts::Runtime::PayloadCatalogueHolder<ThingCatalogue, ThingPayload>>
    {
    };

    // Reads the thing catalogue and remembers the keys it was asked for.
    class ThingReference : public Scripts::Runtime::AssetReferenceWithPayload<Thing, ThingPayload>
    {
    public:
        using AssetReferenceWithPayload::AssetReferenceWithPayload;

        // Mutable because the const lookup writes to it; it is not cleared on release, so it holds
        // the whole history of the reference.
        mutable std::vector<std::string> Asked;

        bool TryGetPayload(const std::string& key, std::shared_ptr<ThingPayload>& payload) const override
        {
            // Recorded before the lookup, so a key is kept even when the lookup misses or throws.
            Asked.push_back(key);
            return ThingCatalogue::TryGet(key, payload);
        }

        int32_t Id() const
        {
            // The default -1 differs from the initial Id of 0, so a failed lookup can be told from
            // an asset whose Id was not set.
            return GetValue([](const ThingPayload& p) { return p.Id; }, [](const Thing& t) { return t.Id; },
                            int32_t{-1});
        }
        std::string Title() const
        {
            return GetValue([](const ThingPayload& p) { return p.Title; }, [](const Thing& t) { return t.Title; },
                            std::string());
        }
    };
} // namespace PayloadFixtures

template <> constexpr auto Engine::Reflect::Describe<PayloadFixtures::Thing>()
{
    using T = PayloadFixtures::Thing;
    return Record<T>("Thing").Field("Id", &T::Id).Field("Title", &T::Title);
}

template <> constexpr auto Engine::Reflect::Describe<PayloadFixtures::ThingPayload>()
{
    using T = PayloadFixtures::ThingPayload;
    // The fields are written to JSON in this order, which the expected text in the catalogue test
    // relies on.
    return Record<T>("ThingPayload").Field("Id", &T::Id).Field("Title", &T::Title);
}

template <> constexpr auto Engine::Reflect::Describe<PayloadFixtures::OtherThingPayload>()
{
    using T = PayloadFixtures::OtherThingPayload;
    return Record<T>("OtherThingPayload").Base<PayloadFixtures::ThingPayload>().Field("Extra", &T::Extra);
}

template <> constexpr auto Engine::Reflect::Describe<PayloadFixtures::ThingCatalogue>()
{
    using T = PayloadFixtures::ThingCatalogue;
    return Record<T>("ThingCatalogue").Base<Scripts::Runtime::PayloadCatalogue<T, PayloadFixtures::ThingPayload>>();
}

namespace PayloadFixtures
{
    // Stands after the Describe specialisations, since a specialisation must be declared before
    // any use that would instantiate the general template.
    inline void RegisterTypes()
    {
        Engine::DataAssetTypes::Register<Thing>("Thing");
        Engine::DataAssetTypes::Register<ThingCatalogue>("ThingCatalogue");
        Engine::Reflect::TypeRegistry::Register<ThingPayload>("ThingPayload");
        Engine::Reflect::TypeRegistry::Register<OtherThingPayload>("OtherThingPayload");
    }
} // namespace PayloadFixtures
