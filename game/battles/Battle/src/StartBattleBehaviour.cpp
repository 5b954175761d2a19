/*
 * Runs a map battle from its settings to its outcome: it gathers the offered rewards, builds the
 * environment, calls the map extensions before and after, prepares the combat and awaits its
 * result. BattleSetup and HeroSetup are shared by these steps, so LoadFrom has to fill them before
 * OnInteraction uses them. The picture shown on the map object comes from the same two set-ups and
 * is applied from both Initialize and Setup.
 */
#include "game/Battle/StartBattleBehaviour.h"

#include "engine/async/CancellationToken.h"
#include "engine/core/SceneObject.h"
#include "game/Battle/BattleResult.h"
#include "game/Battle/IBattleService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/BattleEnvironmentAsset.h"
#include "game/Combat/BattleSourceData.h"
#include "game/Combat/Players/Hero.h"
#include "game/Interaction/BattleInteractionResult.h"
#include "game/Interaction/Behaviours/IncreaseAdventureCastleDefeatedStatisticsAfterBehaviour.h"
#include "game/Interaction/Behaviours/SuddenEngagementBehaviour.h"
#include "game/Interaction/IMapInteractable.h"
#include "game/Interaction/IOverridableGraphic.h"
#include "game/Interaction/IRewardSetupProvider.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Map/Extensions/IMapExtensionsService.h"
#include "game/Map/IMapService.h"
#include "game/Map/Interactables/InteractableSettings.h"
#include "game/Rewards/IRewardSetup.h"
#include "game/Settings/MapDefinition.h"
#include "game/UnitCards/IZelvanUnitCardService.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace Scripts::Runtime::Interaction::Behaviours
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    namespace
    {
        // The scene object the interactable sits on, or null for an object of no scene.
        Engine::SceneObject* SceneObjectOf(IInteractable* interactable)
        {
            // An interactable that is itself a component answers directly; a map object that is
            // not one is reached through the component it exposes.
            if (auto* component = dynamic_cast<Engine::Component*>(interactable))
                return component->Owner();
            if (auto* mapObject = dynamic_cast<IMapInteractable*>(interactable))
                if (Engine::Component* mono = mapObject->MonoObject())
                    return mono->Owner();
            return nullptr;
        }
    } // namespace

    void StartBattleBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_BattleService = locator.Get<Battle::IBattleService>();
        m_MapService = locator.Get<Map::IMapService>();
        m_MapExtensionsService = locator.Get<Map::IMapExtensionsService>();
        m_UnitCards = locator.Get<Cards::Units::IZelvanUnitCardService>();
        ApplyGraphic();
    }

    // Builds both set-ups in fresh locals and then moves them into place, so units or hero values
    // of an earlier load do not linger.
    void StartBattleBehaviour::LoadFrom(const Map::Interactables::BattleInteractableSettings& settings)
    {
        Interaction::BattleSetup battle;
        battle.Power = settings.Power;
        for (const Map::Interactables::UnitSetup& unit : settings.UnitSetup)
            battle.UnitSetup.push_back(
                Interaction::UnitSetup{Scripts::Cards::UnitCardReference(unit.Unit), unit.Level, unit.SlotCount});
        // An override set on the component outlives the load.
        battle.EnvironmentOverride = BattleSetup.EnvironmentOverride;
        // The old set-up may be replaced only now, because the line above still reads the override
        // from it.
        BattleSetup = std::move(battle);

        Interaction::HeroSetup hero;
        if (!settings.HeroReference.empty())
            hero.HeroReference = Core::Players::HeroCardReference(settings.HeroReference);
        hero.Level = settings.HeroLevel;
        hero.OverrideHeroStats = settings.OverrideHeroStats;
        // Keeps the rank between 1 and the hero's maximum: with a maximum of 5, a rank of 0
        // becomes 1, 7 becomes 5 and 3 stays 3. Without a hero there is no maximum to ask for, so
        // a rank of 1 or more is kept as it is.
        if (settings.HeroRank < 1)
            hero.Rank = 1;
        else if (hero.HeroReference.IsSet())
            hero.Rank = std::min(settings.HeroRank, hero.HeroReference.MaxRank());
        else
            hero.Rank = settings.HeroRank;
        HeroSetup = std::move(hero);
    }

    void StartBattleBehaviour::Setup(IInteractable* interactable)
    {
        // An interactable that is not a component leaves the target null, and ApplyGraphic then
        // changes nothing.
        m_GraphicTarget = Engine::ObjectRef<Engine::Component>(dynamic_cast<Engine::Component*>(interactable));
        ApplyGraphic();
    }

    // Runs from both Initialize and Setup and returns quietly while something it needs is missing.
    // Whichever of the two comes second therefore finds both the target and the unit card service
    // in place.
    void StartBattleBehaviour::ApplyGraphic()
    {
        if (!m_OverrideGraphic)
            return;
        auto* graphic = dynamic_cast<IOverridableGraphic*>(m_GraphicTarget.Get());
        if (graphic == nullptr)
            return;
        // Once a hero is set, the choice is settled: the return at the end of this block means
        // that a hero without an avatar does not fall back to a unit's picture.
        if (m_HeroGraphic && HeroSetup.HeroReference.IsSet())
        {
            if (const std::shared_ptr<Core::Players::Hero> hero = HeroSetup.HeroReference.GetHero())
            {
                // An avatar already at hand gives its sprite directly; otherwise a non-empty key
                // is passed on as an asset reference.
                if (const auto avatar = hero->Avatar.Get())
                    graphic->SetGraphic(avatar->Sprite());
                else if (!hero->Avatar.Key().empty())
                    graphic->SetGraphic(Engine::AssetRef(hero->Avatar.Key()));
            }
            return;
        }
        if (BattleSetup.UnitSetup.empty() || m_UnitCards == nullptr)
            return;
        // The first stack stands for the whole army, so the order of the units in the settings
        // decides the picture.
        const Interaction::UnitSetup& first = BattleSetup.UnitSetup.front();
        const auto unit = m_UnitCards->CreateUnitTemplate(first.Unit.Id(), first.Level, 0);
        if (unit != nullptr && unit->UnitSkin() != nullptr && unit->UnitSkin()->UnitSprite != nullptr)
            graphic->SetGraphic(unit->UnitSkin()->UnitSprite);
    }

    // Builds the battle's environment from the map's and an optional override. The override wins,
    // with three exceptions: unit buffs add up, a missing unit constraint falls back to the map's,
    // and the hero faction rules are the map's. An override with buffs A and a map with buffs B
    // and C give A, B, C.
    std::shared_ptr<Core::BattleEnvironmentSetup> StartBattleBehaviour::PrepareEnvironment(
        const BattleEnvironmentSetup& map, const BattleEnvironmentSetup* override)
    {
        // This copies the record but only the pointers inside it. The spell set-up and the faction
        // modifiers are therefore cloned at the end, or a change made for this battle would reach
        // the map's asset or the override.
        auto environment = std::make_shared<BattleEnvironmentSetup>(override != nullptr ? *override : map);
        if (override != nullptr)
        {
            if (map.Unitbuffs.has_value())
            {
                if (environment->Unitbuffs.has_value())
                    environment->Unitbuffs->insert(environment->Unitbuffs->end(), map.Unitbuffs->begin(),
                                                   map.Unitbuffs->end());
                else
                    environment->Unitbuffs = map.Unitbuffs;
            }
            if (environment->UnitConstrain == nullptr)
                environment->UnitConstrain = map.UnitConstrain;
            // Replaces whatever the override carries, so a map without faction rules leaves the
            // battle without them too.
            environment->HeroFactionModifiers = map.HeroFactionModifiers;
        }
        // The plain records are the battle's own; the assets they point at stay shared.
        if (environment->EnvironmentSpellSetup != nullptr)
            environment->EnvironmentSpellSetup =
                std::make_shared<Core::BattleEnvironmentSpellSetup>(*environment->EnvironmentSpellSetup);
        if (environment->HeroFactionModifiers != nullptr)
            environment->HeroFactionModifiers =
                std::make_shared<Core::HeroFactionModifiers>(*environment->HeroFactionModifiers);
        return environment;
    }

    Engine::Task<std::shared_ptr<Core::BattleEnvironmentSetup>> StartBattleBehaviour::LoadEnvironment()
    {
        Map::MapInstance* current = m_MapService != nullptr ? m_MapService->CurrentMap() : nullptr;
        Map::MapDefinition* definition = current != nullptr ? current->Definition() : nullptr;
        if (definition == nullptr)
            throw std::runtime_error("A map battle needs a loaded map");
        std::shared_ptr<Engine::DataAsset> asset = co_await definition->GetBattleEnvironmentAsync(DestroyToken());
        // The cast gives null both for an asset that did not load and for one of another class, so
        // one check covers both. The result is a plain pointer into the asset, which the shared
        // pointer above keeps alive while it is copied.
        const auto* environment = dynamic_cast<const Core::BattleEnvironmentAsset*>(asset.get());
        if (environment == nullptr)
            throw std::runtime_error("The map " + std::to_string(definition->Id) + " names no battle environment");
        co_return PrepareEnvironment(environment->Setup, BattleSetup.EnvironmentOverride.get());
    }

    // Returns a BattleInteractionResult once a combat has been run, or an empty result carrying
    // false when the preparation yields no set-up.
    Engine::Task<std::shared_ptr<IInteractionResult>> StartBattleBehaviour::OnInteraction(IInteractable* interactable)
    {
        if (m_BattleService == nullptr || m_MapService == nullptr)
            throw std::logic_error("StartBattleBehaviour is not initialized");
        // The offered rewards are rebuilt before every battle, so what one preview offered never
        // piles up. A danger zone's battle is an ambush; an adventure castle's is its last castle.
        bool ambush = false;
        bool castle = false;
        if (Engine::SceneObject* owner = SceneObjectOf(interactable))
        {
            // Both flags depend on which other behaviours sit on the same scene object, not on the
            // battle's settings.
            ambush = owner->GetComponent<SuddenEngagementBehaviour>() != nullptr;
            castle = owner->GetComponent<IncreaseAdventureCastleDefeatedStatisticsAfterBehaviour>() != nullptr;
            std::vector<const Rewards::IRewardSetup*> rewards;
            // The steps keep ownership of their reward setups; this list only holds pointers to
            // them for the length of the block.
            for (const IRewardSetupProvider* step : owner->GetComponents<IRewardSetupProvider>())
                rewards.push_back(&step->RewardSetup());
            BattleSetup.AddRewards(rewards);
        }
        else
            BattleSetup.ClearRewards();

        std::shared_ptr<BattleEnvironmentSetup> environment = co_await LoadEnvironment();
        // The extensions get the same environment object that the combat set-up is made from and
        // that PostBattle receives afterwards.
        if (m_MapExtensionsService != nullptr)
            m_MapExtensionsService->PreBattle(BattleSetup, HeroSetup, *environment);

        auto* mapObject = dynamic_cast<IMapInteractable*>(interactable);
        if (mapObject == nullptr)
            throw std::bad_cast();
        std::shared_ptr<Core::MapSourceData> source;
        // The castle case is tested first, so an object that is both a castle and an ambush is
        // recorded as a castle and its IsAmbush is not set here.
        if (castle)
            source = std::make_shared<Core::AdventureSourceData>(mapObject->Id(), m_MapService->LoadedMapId(), true);
        else
        {
            source = std::make_shared<Core::MapSourceData>(mapObject->Id(), m_MapService->LoadedMapId());
            source->IsAmbush = ambush;
        }

        std::shared_ptr<Core::CombatSetup> setup;
        // Skipping the pre-fight creates the set-up at once, without waiting and without the
        // source; StartCombat is given the source on either path.
        if (SkipPreFight)
            setup = m_BattleService->CreateCombatSetup(BattleSetup, HeroSetup, environment);
        else
            setup = co_await m_BattleService->PrepareCombat(BattleSetup, HeroSetup, environment, source);
        // No set-up means no combat. PostBattle still runs, with a null result, so that the
        // PreBattle call above gets its counterpart.
        if (setup == nullptr)
        {
            if (m_MapExtensionsService != nullptr)
                m_MapExtensionsService->PostBattle(BattleSetup, HeroSetup, *environment, nullptr);
            co_return InteractionResult::Empty(false);
        }

        std::shared_ptr<Core::BattleResult> result = co_await m_BattleService->StartCombat(setup, source);
        if (m_MapExtensionsService != nullptr)
            m_MapExtensionsService->PostBattle(BattleSetup, HeroSetup, *environment, result.get());
        // The outcome is read before the result is moved away. A null result counts as not won and
        // is still wrapped, which is why the finishing steps test Result for null.
        const bool won = result != nullptr && result->Won();
        co_return std::make_shared<BattleInteractionResult>(std::move(result), won);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
