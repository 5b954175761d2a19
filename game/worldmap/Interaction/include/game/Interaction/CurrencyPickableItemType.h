#pragma once

#include "engine/assets/AssetLink.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/Interaction/PickableItemType.h"

namespace Scripts::Runtime::Interaction
{
    // An amount of a currency; the kind is the currency's, whatever its own pick-up id says.
    class CurrencyPickableItemType : public Engine::DataAssetOf<CurrencyPickableItemType, PickableItemType>
    {
    public:
        int32_t PickupId() const override { return Currency.Get() != nullptr ? Currency->Id() : m_PickupId; }

        // In designer files the currency's address.
        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> Currency;
    };
} // namespace Scripts::Runtime::Interaction

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Interaction::CurrencyPickableItemType>()
{
    using T = Scripts::Runtime::Interaction::CurrencyPickableItemType;
    return Record<T>("CurrencyPickableItemType")
        .Base<Scripts::Runtime::Interaction::PickableItemType>()
        .Field("Currency", &T::Currency);
}
