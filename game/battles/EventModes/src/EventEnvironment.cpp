/*
 * Helpers that the event modes share for building a battle environment, measuring the army under
 * it and reaching the event's map. Create lays a mode's buffs and one drawn constraint over a
 * template, and MeasureArmy and MapModifications then read the result. The map helpers load a
 * map's own environment, look the map up and show its screen. Nothing is kept between calls;
 * callers own what they pass in.
 */
#include "game/EventModes/EventEnvironment.h"

#include "framework/Core/Randomization/IRandom.h"
#include "framework/Extensions/ListExtensions.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "game/Combat/BattleEnvironmentAsset.h"
#include "game/EventModes/MapModeSetting.h"
#include "game/Map/MapScreen.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/Players/BattleEnvironmentModifications.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Settings/MapDefinition.h"
#include "game/Utils/VeyraRandom.h"

#include <stdexcept>

namespace Scripts::Runtime::TimedEvents::GameModes::EventEnvironment
{
    std::shared_ptr<BattleEnvironmentSetup> Create(const BattleEnvironmentSetup& environmentTemplate,
                                                   const UnitBuffs& buffs, const UnitConstrains& constraints,
                                                   Korvel::Framework::Core::Randomization::IRandom& random,
                                                   bool buffsEvenWhenEmpty)
    {
        // A copy, so the buffs and the constraint set below do not change the caller's template.
        auto environment = std::make_shared<BattleEnvironmentSetup>(environmentTemplate);
        // With no buffs the template's own stay in place, unless buffsEvenWhenEmpty is set: then
        // an empty list replaces them.
        if (!buffs.empty() || buffsEvenWhenEmpty)
        {
            std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitCombatEffect>> effects;
            effects.reserve(buffs.size());
            for (const auto& buff : buffs)
                effects.push_back(buff);
            environment->Unitbuffs = std::move(effects);
        }
        // The random source is used just when there are constraints. With a seeded source this
        // affects what later draws return, so adding the first constraint to a mode can change its
        // generated opponents.
        if (!constraints.empty())
            environment->UnitConstrain =
                Korvel::Framework::Core::Extensions::ListExtensions::SelectRandom(constraints, &random);
        return environment;
    }

    int64_t MeasureArmy(const Player::IPlayerArmy* army, const BattleEnvironmentSetup& environment)
    {
        if (army == nullptr)
            return 0;
        // Without a constraint the whole army counts; with one, the score is taken under that
        // single constraint.
        if (environment.UnitConstrain == nullptr)
            return army->GetArmyScore();
        return army->GetArmyScore(nullptr, UnitConstrains{environment.UnitConstrain});
    }

    Korvel::Framework::Core::Randomization::IRandom* RegisteredOrOwnRandom(
        Korvel::Framework::Core::Randomization::IRandom* registered, std::unique_ptr<Utils::VeyraRandom>& own)
    {
        if (registered != nullptr)
            return registered;
        // The returned pointer refers to the object in own, so own has to live as long as the
        // pointer is used. When a registered source exists, own is left untouched.
        own = std::make_unique<Utils::VeyraRandom>();
        return own.get();
    }

    ModificationList MapModifications(const BattleEnvironmentSetup& environment)
    {
        using External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator;
        std::vector<std::shared_ptr<UnitBuffCombatModificator>> buffs;
        // The environment holds effects by their base type. Those that are not unit buffs fail the
        // cast and are left out of the modifications.
        if (environment.Unitbuffs.has_value())
            for (const auto& effect : *environment.Unitbuffs)
                if (auto buff = std::dynamic_pointer_cast<UnitBuffCombatModificator>(effect))
                    buffs.push_back(std::move(buff));
        UnitConstrains constraints;
        if (environment.UnitConstrain != nullptr)
            constraints.push_back(environment.UnitConstrain);
        return External_Assets::HexCombat::Scripts::Core::BattleEnvironmentModifications::CreateModifications(
            buffs, constraints);
    }

    Engine::Task<std::shared_ptr<BattleEnvironmentSetup>> LoadMapEnvironment(Map::MapDefinition& map,
                                                                             Engine::CancellationToken token)
    {
        std::shared_ptr<Engine::DataAsset> asset = co_await map.GetBattleEnvironmentAsync(token);
        // The cast also yields null for a missing asset, so both that and an asset of another kind
        // end in a default environment instead of an error.
        if (const auto* environment =
                dynamic_cast<const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentAsset*>(asset.get()))
            co_return std::make_shared<BattleEnvironmentSetup>(environment->Setup);
        co_return std::make_shared<BattleEnvironmentSetup>();
    }

    Map::MapDefinition& EventMap(const MapModeSetting& setting, const std::string& eventName)
    {
        Map::MapDefinition* map = Korvel::Framework::Settings::BaseSettingsManager::Get(setting.EvenMap);
        if (map == nullptr)
            throw std::logic_error("The map event '" + eventName + "' names no known map.");
        return *map;
    }

    Engine::Task<Screens::MapScreen*> ShowEventMap(const Screens::IScreenHolderLocator* locator,
                                                   Screens::MapScreenData data)
    {
        Korvel::Framework::Screens::IScreenHolder* holder = locator != nullptr ? locator->GetScreenHolder() : nullptr;
        if (holder == nullptr)
            throw std::logic_error("The event map cannot be shown: there is no screen holder.");
        // The local keeps the operation alive while the coroutine is suspended in WaitForShow.
        auto operation = holder->Show(Screens::MapScreen::ID, std::move(data), true);
        co_return co_await operation->WaitForShow();
    }
} // namespace Scripts::Runtime::TimedEvents::GameModes::EventEnvironment
