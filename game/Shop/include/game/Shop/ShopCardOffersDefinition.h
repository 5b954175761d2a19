#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"

namespace Scripts::Runtime::Settings
{
    // The shop's card offers (settings "ShopCardOffers"). Its records are read by a later part of the game; nothing is
    // read from it yet.
    class ShopCardOffersDefinition final : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(ShopCardOffersDefinition, Korvel::Framework::Settings::SettingObject);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ShopCardOffersDefinition>("ShopCardOffersDefinition")
                .Base<Korvel::Framework::Settings::SettingObject>();
        }
    };
} // namespace Scripts::Runtime::Settings
