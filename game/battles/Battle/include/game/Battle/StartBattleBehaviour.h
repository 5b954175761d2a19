#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/TypeInfo.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Interaction/BattleSetup.h"
#include "game/Interaction/Behaviours/IBattleBehaviour.h"
#include "game/Interaction/HeroSetup.h"
#include "game/Interaction/IInteractionBehaviour.h"
#include "game/Interaction/ISettingsTarget.h"

#include <memory>

namespace Scripts::Runtime::Battle
{
    class IBattleService;
}

namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}

namespace Scripts::Runtime::Map
{
    class IMapService;
    class IMapExtensionsService;
    namespace Interactables
    {
        class BattleInteractableSettings;
    }
} // namespace Scripts::Runtime::Map

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Fights the enemy army standing on a map object: the enemy side comes from the object's
    // records, the environment from the loaded map, which its extensions may adjust, and the
    // battle service runs the pre-fight popup and the battle.
    class StartBattleBehaviour : public Engine::Behaviour<StartBattleBehaviour>,
                                 public IInteractionBehaviour,
                                 public Boothstrap::IInitializableContext,
                                 public ISettingsTarget<Map::Interactables::BattleInteractableSettings>,
                                 public IBattleBehaviour
    {
    public:
        ENGINE_DECLARE_BASES(StartBattleBehaviour, Boothstrap::IInitializableContext);

        using BattleEnvironmentSetup = External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void LoadFrom(const Map::Interactables::BattleInteractableSettings& settings) override;
        void Setup(IInteractable* interactable) override;
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;

        // The battle's own copy of the environment: the override completed from the map's, or
        // the map's alone. The designers' records are never changed through it.
        static std::shared_ptr<BattleEnvironmentSetup> PrepareEnvironment(const BattleEnvironmentSetup& map,
                                                                          const BattleEnvironmentSetup* override);

        const Interaction::BattleSetup& GetBattleSetup() const override { return BattleSetup; }

        Interaction::BattleSetup BattleSetup;
        Interaction::HeroSetup HeroSetup;
        bool SkipPreFight = false;
        bool m_OverrideGraphic = true;
        bool m_HeroGraphic = false;

    private:
        Engine::Task<std::shared_ptr<BattleEnvironmentSetup>> LoadEnvironment();
        // The enemy hero's portrait or the first stack's picture on the object. The map sets the
        // objects up before it initializes them, so the unit's picture waits for the card service.
        void ApplyGraphic();

        Engine::ObjectRef<Engine::Component> m_GraphicTarget;
        Cards::Units::IZelvanUnitCardService* m_UnitCards = nullptr;

        Battle::IBattleService* m_BattleService = nullptr;
        Map::IMapService* m_MapService = nullptr;
        Map::IMapExtensionsService* m_MapExtensionsService = nullptr;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
