/*
 * Keeps one chest link for each of two holidays in a single settings object, with a description
 * that exposes both by name. Another holiday needs a new member and a matching field.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"
#include "game/Rewards/ZelvanRewardChest.h"

namespace Scripts::Runtime::Settings
{
    // The chests of the one-time holiday reward popups (settings "Gifts").
    class GiftsSettings final : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(GiftsSettings, Korvel::Framework::Settings::SettingObject);

        Engine::AssetLink<Scripts::Runtime::Rewards::ZelvanRewardChest> ChristmasChest;
        Engine::AssetLink<Scripts::Runtime::Rewards::ZelvanRewardChest> NewYearChest;

    private:
        // Lets the reflection code call Describe although it is private.
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = GiftsSettings;
            return Engine::Reflect::Record<T>("GiftsSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("ChristmasChest", &T::ChristmasChest)
                .Field("NewYearChest", &T::NewYearChest);
        }
    };
} // namespace Scripts::Runtime::Settings
