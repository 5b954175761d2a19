#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/Settings/SettingObject.h"
#include "game/Heroes/Fraction.h"
#include "game/Units/UnitBuffTemplate.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Settings
{
    // How likely and how strong a perk of one rarity is.
    struct PerkRaritySettings
    {
        Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity> Rarity;
        float Chance = 0;
        float Value = 0;
    };

    // The adventure perk catalogue (settings "PerkSettings"): the factions a perk may target,
    // its rarities, the buffs it may grant and the prices of rolling.
    class PerksSettings final : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(PerksSettings, Korvel::Framework::Settings::SettingObject);

        std::vector<Engine::AssetLink<Scripts::Runtime::Heroes::Fraction>> PerkFractions;
        std::vector<Scripts::Runtime::Settings::PerkRaritySettings> PerkRaritySettings;
        std::vector<std::shared_ptr<Scripts::Runtime::Units::UnitBuffTemplate>> PerkBuffTemplates;
        // The first roll.
        Korvel::Framework::Currencies::CurrencyChange RollPerksCost;
        // The rolls after it.
        std::vector<Korvel::Framework::Currencies::CurrencyChange> ReRollPerksBaseCosts;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = PerksSettings;
            return Engine::Reflect::Record<T>("PerksSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("PerkFractions", &T::PerkFractions)
                .Field("PerkRaritySettings", &T::PerkRaritySettings)
                .Field("PerkBuffTemplates", &T::PerkBuffTemplates)
                .Field("RollPerksCost", &T::RollPerksCost)
                .Field("ReRollPerksBaseCosts", &T::ReRollPerksBaseCosts);
        }
    };
} // namespace Scripts::Runtime::Settings

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::PerkRaritySettings>()
{
    using T = Scripts::Runtime::Settings::PerkRaritySettings;
    return Record<T>("PerkRaritySettings")
        .Field("Rarity", &T::Rarity)
        .Field("Chance", &T::Chance)
        .Field("Value", &T::Value);
}
