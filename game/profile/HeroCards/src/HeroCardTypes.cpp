/*
 * Registers the two hero settings collection types under fixed text names, which ties each name to
 * the class the settings framework knows by it.
 */
#include "game/HeroCards/HeroCardTypes.h"

#include "framework/Settings/SettingsTypes.h"
#include "game/HeroCards/HeroSettingCollection.h"
#include "game/HeroCards/HeroesSettingCollection.h"

namespace Scripts::Cards
{
    void RegisterHeroCardTypes()
    {
        using Korvel::Framework::Settings::SettingsTypes;
        SettingsTypes::Register<HeroesSettingCollection>("HeroesSettingCollection");
        SettingsTypes::Register<HeroSettingCollection>("HeroSettingCollection");
    }
} // namespace Scripts::Cards
