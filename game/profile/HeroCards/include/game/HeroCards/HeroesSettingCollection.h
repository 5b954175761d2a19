#pragma once

#include "engine/reflect/Describe.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/MetaCards/LevelConfiguartion.h"
#include "framework/Settings/SettingsCollection.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroCardReference.h"
#include "game/HeroCards/HeroSettingCollection.h"

#include "engine/assets/AssetLink.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Scripts::Cards
{
    // The heroes of every faction and the hero level table (registry row "Heroes"). Its children
    // are the nine faction collections and the level table "LevelsConfig", each built by name (a
    // variant of the active group wins); all heroes are listed faction by faction in the order of
    // FactionNames.
    class HeroesSettingCollection : public Korvel::Framework::Settings::SettingsCollection<>
    {
    public:
        KORVEL_SETTING(HeroesSettingCollection, Korvel::Framework::Settings::SettingsCollection<>);

        using HeroCardReference = External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference;

        static constexpr std::array<std::string_view, 9> FactionNames{
            "Castle", "Dungeon", "Glacial", "Inferno", "Necropolis", "Stronghold", "Rudoridad", "Pantheon", "Nomads"};
        static constexpr const char* LevelsConfigName = "LevelsConfig";

        // The first hero with the card id, or null.
        const HeroCardReference* GetHero(int32_t id) const;
        const std::vector<HeroCardReference>& GetAll() const { return m_AllHeroes; }

        std::vector<Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>> HeroRarities;
        // Owned by the children once built; tests may point it at a table of their own.
        Korvel::Framework::MetaCards::LevelConfiguartion* HeroLevelsConfig = nullptr;
        Engine::AssetLink<External_Assets::HexCombat::Scripts::Core::Players::ZelvanOldBaseStatsConfiguration>
            ZelvanOldBaseStatsConfiguration;
        HeroSettingCollection* Castle = nullptr;
        HeroSettingCollection* Dungeon = nullptr;
        HeroSettingCollection* Glacial = nullptr;
        HeroSettingCollection* Inferno = nullptr;
        HeroSettingCollection* Necropolis = nullptr;
        HeroSettingCollection* Stronghold = nullptr;
        HeroSettingCollection* Rudoridad = nullptr;
        HeroSettingCollection* Pantheon = nullptr;
        HeroSettingCollection* Nomads = nullptr;

        // Runtime: every hero, faction by faction; tests may fill it directly.
        std::vector<HeroCardReference> m_AllHeroes;

        void DeInitialize() override;

    protected:
        void OnInitialize() override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = HeroesSettingCollection;
            return Engine::Reflect::Record<T>("HeroesSettingCollection")
                .Base<Korvel::Framework::Settings::SettingsCollection<>>()
                .Field("HeroRarities", &T::HeroRarities)
                .Field("ZelvanOldBaseStatsConfiguration", &T::ZelvanOldBaseStatsConfiguration);
        }
    };
} // namespace Scripts::Cards
