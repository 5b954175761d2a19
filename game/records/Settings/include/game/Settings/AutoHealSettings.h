#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "framework/Settings/SettingObject.h"
#include "framework/Shop/ShopProduct.h"
#include "game/Conditions/ConditionCollection.h"

namespace Scripts::Runtime::Settings
{
    // The auto-heal offer (settings "AutoHealSettings"): the product that is sold, how long one
    // purchase heals, and when the pre-fight panel offers it.
    class AutoHealSettings final : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(AutoHealSettings, Korvel::Framework::Settings::SettingObject);

        bool Enabled = false;
        Korvel::Framework::Core::Serialization::SerializableTimeSpan FreeHealPeriod;
        Engine::AssetLink<Korvel::Framework::Shop::ShopProduct> InAppProduct;
        // All must hold to show the offer.
        Scripts::Runtime::Conditions::ConditionCollection ProductShowConditions;
        // The least total healing time of the army at which the offer is shown.
        Korvel::Framework::Core::Serialization::SerializableTimeSpan OfferShowHealTime;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = AutoHealSettings;
            return Engine::Reflect::Record<T>("AutoHealSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("Enabled", &T::Enabled)
                .Field("FreeHealPeriod", &T::FreeHealPeriod)
                .Field("InAppProduct", &T::InAppProduct)
                .Field("ProductShowConditions", &T::ProductShowConditions)
                .Field("OfferShowHealTime", &T::OfferShowHealTime);
        }
    };
} // namespace Scripts::Runtime::Settings
