/*
 * Wraps a link to the level configuration in a data asset of its own. It is not a SettingObject,
 * so it has no settings macro and its description names no base.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaCards/LevelConfiguartion.h"

namespace Scripts::Runtime::Settings
{
    // The heroes' level table, a designer asset outside the settings tree.
    class HeroGeneralSettings : public Engine::DataAssetOf<HeroGeneralSettings>
    {
    public:
        Engine::AssetLink<Korvel::Framework::MetaCards::LevelConfiguartion> HeroLevelConfig;
    };
} // namespace Scripts::Runtime::Settings

// Specialized outside the class, so no Access friend is needed; the one member it points to is
// public.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::HeroGeneralSettings>()
{
    using T = Scripts::Runtime::Settings::HeroGeneralSettings;
    return Record<T>("HeroGeneralSettings").Field("HeroLevelConfig", &T::HeroLevelConfig);
}
