#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "framework/Settings/SettingObject.h"
#include "game/Conditions/ConditionCollection.h"
#include "game/Shop/ShopCardOfferStrategies.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Scripts::Runtime::Settings
{
    // One row of card offers: its save key (also its refresh timer's name), its slots, how
    // often it is renewed, when it opens, and the strategies that pick the cards, the copies
    // and the prices.
    class ShopCardOffersDefinition final : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(ShopCardOffersDefinition, Korvel::Framework::Settings::SettingObject);

        std::string PersistentDataKey;
        int32_t SlotsCount = 0;
        Korvel::Framework::Core::Serialization::SerializableTimeSpan CardOfferInterval;
        Conditions::ConditionCollection UnlockCondition;
        std::shared_ptr<Scripts::Shop::ShopCardOfferCountingStrategy> OfferCounting;
        std::shared_ptr<Scripts::Shop::ShopCardOfferPricingStrategy> OfferPricing;
        std::shared_ptr<Scripts::Shop::ShopCardOfferCardSelectionStrategy> OfferCardSelector;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = ShopCardOffersDefinition;
            return Engine::Reflect::Record<T>("ShopCardOffersDefinition")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("PersistentDataKey", &T::PersistentDataKey)
                .Field("SlotsCount", &T::SlotsCount)
                .Field("CardOfferInterval", &T::CardOfferInterval)
                .Field("UnlockCondition", &T::UnlockCondition)
                .Field("OfferCounting", &T::OfferCounting)
                .Field("OfferPricing", &T::OfferPricing)
                .Field("OfferCardSelector", &T::OfferCardSelector);
        }
    };
} // namespace Scripts::Runtime::Settings
