/*
 * Defines the settings assets that schedulers load for their offers, each fixed to one kind of
 * definition. The vector of definitions, the indexed access and the payload building come from
 * DefinitionSettings, so the classes add no data of their own. They are still distinct types,
 * because a scheduler names the asset type it loads as its TSetting. The macro at the end gives
 * each class a reflection record with the same single field.
 */
#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "game/SpecialOffers/SchedulableSpecialOfferSetting.h"
#include "game/SpecialOffers/SpecialOfferDefinitions.h"

#include <string_view>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // A settings asset that lists its offers in definitions, with the plain payload.
    template <typename TDefinition>
    using DefinitionSettings = SchedulableSpecialOfferSettingWithDefinitions<TDefinition, SpecialOfferPayload>;

    class SingleSpecialOfferSettings final
        : public Engine::DataAssetOf<SingleSpecialOfferSettings, DefinitionSettings<SingleSpecialOfferDefinition>>
    {
    public:
        ENGINE_DECLARE_BASES(SingleSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };
    class MultipleSpecialOfferSettings final
        : public Engine::DataAssetOf<MultipleSpecialOfferSettings, DefinitionSettings<MultipleSpecialOfferDefinition>>
    {
    public:
        ENGINE_DECLARE_BASES(MultipleSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };
    // Has the same definition type as SingleSpecialOfferSettings, yet neither derives from the
    // other: a scheduler written for one cannot take the other.
    class CyclicalSingleSpecialOfferSettings final
        : public Engine::DataAssetOf<CyclicalSingleSpecialOfferSettings,
                                     DefinitionSettings<SingleSpecialOfferDefinition>>
    {
    public:
        ENGINE_DECLARE_BASES(CyclicalSingleSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };
    class CyclicalMultipleSpecialOfferSettings final
        : public Engine::DataAssetOf<CyclicalMultipleSpecialOfferSettings,
                                     DefinitionSettings<MultipleSpecialOfferDefinition>>
    {
    public:
        ENGINE_DECLARE_BASES(CyclicalMultipleSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };
    class PaymentRangeSpecialOfferSettings final
        : public Engine::DataAssetOf<PaymentRangeSpecialOfferSettings,
                                     DefinitionSettings<PaymentRangeSpecialOfferDefinition>>
    {
    public:
        ENGINE_DECLARE_BASES(PaymentRangeSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

namespace Scripts::Runtime::Shop::SpecialOffers::detail
{
    // Works for a settings type with an m_OffersDefinitions member. The field name is the same in
    // each record, whatever the definition type.
    template <typename T> constexpr auto DescribeSettings(std::string_view name)
    {
        return Engine::Reflect::Record<T>(name).Field("m_OffersDefinitions", &T::m_OffersDefinitions);
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers::detail

// Type must be the bare class name, since the macro puts the namespace in front and also turns the
// argument into the record's name: SingleSpecialOfferSettings gets the record
// "SingleSpecialOfferSettings". Renaming a class therefore renames its record too.
#define ZELVAN_DESCRIBE_OFFER_SETTINGS(Type)                                                                           \
    template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::Type>()                \
    {                                                                                                                  \
        return Scripts::Runtime::Shop::SpecialOffers::detail::DescribeSettings<                                        \
            Scripts::Runtime::Shop::SpecialOffers::Type>(#Type);                                                       \
    }
// Used at global scope, because a specialization of Engine::Reflect::Describe has to be declared
// in a namespace that encloses it.
ZELVAN_DESCRIBE_OFFER_SETTINGS(SingleSpecialOfferSettings)
ZELVAN_DESCRIBE_OFFER_SETTINGS(MultipleSpecialOfferSettings)
ZELVAN_DESCRIBE_OFFER_SETTINGS(CyclicalSingleSpecialOfferSettings)
ZELVAN_DESCRIBE_OFFER_SETTINGS(CyclicalMultipleSpecialOfferSettings)
ZELVAN_DESCRIBE_OFFER_SETTINGS(PaymentRangeSpecialOfferSettings)
#undef ZELVAN_DESCRIBE_OFFER_SETTINGS
