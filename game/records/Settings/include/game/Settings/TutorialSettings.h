#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingsCollection.h"
#include "framework/TutorialManager/TutorialDefinition.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Configuration/ArenaObjectRepository.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Tutorials
{
    // One tutorial of the game as the designers set it up; its name is the tutorial's id.
    class ZelvanTutorialDefinition final : public Korvel::Framework::TutorialManager::TutorialDefinition
    {
    public:
        KORVEL_SETTING(ZelvanTutorialDefinition, Korvel::Framework::TutorialManager::TutorialDefinition);

        ZelvanTutorialDefinition() = default;
        ZelvanTutorialDefinition(const ZelvanTutorialDefinition&) = default;

        // A record written without an id gets a new one rather than failing.
        void OnAfterDeserialize() override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ZelvanTutorialDefinition>("ZelvanTutorialDefinition")
                .Base<Korvel::Framework::TutorialManager::TutorialDefinition>();
        }
    };
} // namespace Scripts::Runtime::Tutorials

namespace Scripts::Runtime::Settings
{
    // One stack of a side of the entry battle: a unit card's address, its level and its slots.
    struct TutorialUnitSetup
    {
        std::string Unit;
        int32_t Level = 1;
        int32_t SlotCount = 1;
    };

    // The army of a side of the entry battle, written as a map battle's army is.
    struct TutorialBattleSetup
    {
        std::vector<TutorialUnitSetup> UnitSetup;
        float Power = 0.0f;
        // The battle's environment; none for the default one.
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup> EnvironmentOverride;
    };

    // The hero of a side of the entry battle; an empty address for a side without one.
    struct TutorialHeroSetup
    {
        std::string HeroReference;
        int32_t Level = 1;
        int32_t Rank = 1;
        bool OverrideHeroStats = false;
    };
} // namespace Scripts::Runtime::Settings

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::TutorialUnitSetup>()
{
    using T = Scripts::Runtime::Settings::TutorialUnitSetup;
    return Record<T>("TutorialUnitSetup")
        .Field("Unit", &T::Unit)
        .Field("Level", &T::Level)
        .Field("SlotCount", &T::SlotCount);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::TutorialBattleSetup>()
{
    using T = Scripts::Runtime::Settings::TutorialBattleSetup;
    return Record<T>("TutorialBattleSetup")
        .Field("UnitSetup", &T::UnitSetup)
        .Field("Power", &T::Power)
        .Field("EnvironmentOverride", &T::EnvironmentOverride);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::TutorialHeroSetup>()
{
    using T = Scripts::Runtime::Settings::TutorialHeroSetup;
    return Record<T>("TutorialHeroSetup")
        .Field("HeroReference", &T::HeroReference)
        .Field("Level", &T::Level)
        .Field("Rank", &T::Rank)
        .Field("OverrideHeroStats", &T::OverrideHeroStats);
}

namespace Scripts::Runtime::Settings
{
    // The tutorials (settings "TutorialSettings"): one definition per tutorial, found by its
    // name, and the dimming of the tutorials that set none of their own.
    class TutorialSettings final
        : public Korvel::Framework::Settings::SettingsCollection<Tutorials::ZelvanTutorialDefinition>
    {
    public:
        KORVEL_SETTING(TutorialSettings,
                       Korvel::Framework::Settings::SettingsCollection<Tutorials::ZelvanTutorialDefinition>);

        float BackgroundAlpha = 0.0f;
        // The two sides of the battle the player watches in the entry tutorial.
        TutorialBattleSetup EntryBattleSetup;
        TutorialHeroSetup EntryHeroSetup;
        TutorialBattleSetup EntryOponentBattleSetup;
        TutorialHeroSetup EntryOponentHeroSetup;

        using SettingsCollection::GetChild;
        // std::invalid_argument "No such child: <name>" for a name no definition has.
        std::shared_ptr<const Tutorials::ZelvanTutorialDefinition> GetChild(const std::string& childName) const;
        // Builds the name lookup; std::invalid_argument "Duplicate tutorial name: <name>" when two
        // definitions share a name.
        void OnLoaded() override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<TutorialSettings>("TutorialSettings")
                .Base<Korvel::Framework::Settings::SettingsCollection<Tutorials::ZelvanTutorialDefinition>>()
                .Field("BackgroundAlpha", &TutorialSettings::BackgroundAlpha)
                .Field("EntryBattleSetup", &TutorialSettings::EntryBattleSetup)
                .Field("EntryHeroSetup", &TutorialSettings::EntryHeroSetup)
                .Field("EntryOponentBattleSetup", &TutorialSettings::EntryOponentBattleSetup)
                .Field("EntryOponentHeroSetup", &TutorialSettings::EntryOponentHeroSetup);
        }

        std::map<std::string, std::shared_ptr<const Tutorials::ZelvanTutorialDefinition>> m_NameLookup;
    };
} // namespace Scripts::Runtime::Settings
