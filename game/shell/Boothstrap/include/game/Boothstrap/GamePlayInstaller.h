/*
 * Connects the battle's scene objects and designer settings to the game context. As an installer
 * it registers services, and as an initializable it also takes part in the context's Initialize
 * and DeInitialize. The grid, generator and battleground are references to scene objects, while
 * the state machine and the effects are held here through shared pointers.
 */
#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/BoothstrapCore/IServiceInstaller.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/CombatTimingSettings.h"

#include <memory>

namespace External_Assets::HexCombat::Scripts::Core
{
    class CombatStateMachine;
    class UnitGenerator;
    namespace Grid
    {
        class CellGrid;
    }
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::Runtime::Effects
{
    class GridEffects;
}

namespace Scripts::UI
{
    class BattleGroundService;
}

namespace Scripts::Runtime::Boothstrap
{
    // The battle: the combat state machine over the grid and the unit generator, the grid
    // effects over its events, and the battleground.
    class GamePlayInstaller : public Engine::Behaviour<GamePlayInstaller>,
                              public IServiceInstaller<IZelvanGameContext>,
                              public IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(GamePlayInstaller, IInitializableContext);

        GamePlayInstaller();
        ~GamePlayInstaller() override;

        void RegisterServices(IZelvanGameContext& context) override;
        void Initialize(IZelvanGameContext& context) override;
        void DeInitialize() override;

        // Designer fields.
        Engine::ObjectRef<External_Assets::HexCombat::Scripts::Core::Grid::CellGrid> m_grid;
        Engine::ObjectRef<External_Assets::HexCombat::Scripts::Core::UnitGenerator> m_Generator;
        Engine::ObjectRef<Scripts::UI::BattleGroundService> battleGround;
        Engine::AssetRef effectsSettings;
        // Held by value, so this type needs its full header, unlike the classes above that are
        // only forward-declared.
        External_Assets::HexCombat::Scripts::Core::CombatTimingSettings TimingSettings;

        // Null while no state machine is held. The caller gets a plain pointer without ownership,
        // so it must not delete it or keep it beyond the life of the shared machine.
        External_Assets::HexCombat::Scripts::Core::CombatStateMachine* CombatStateMachine() const
        {
            return m_CombatStateMachine->get();
        }

    private:
        Engine::Transient<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::CombatStateMachine>>
            m_CombatStateMachine;
        // Keep this after m_CombatStateMachine: members are destroyed in reverse order, so the
        // effects' pointer is released before that of the machine whose events they follow.
        Engine::Transient<std::shared_ptr<Effects::GridEffects>> m_CombatEffects;
    };
} // namespace Scripts::Runtime::Boothstrap

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Boothstrap::GamePlayInstaller>()
{
    using T = Scripts::Runtime::Boothstrap::GamePlayInstaller;
    // The description covers the five designer fields. The two transient members stay out of it
    // because they exist only at run time.
    return Record<T>("GamePlayInstaller")
        .Field("m_grid", &T::m_grid)
        .Field("m_Generator", &T::m_Generator)
        .Field("battleGround", &T::battleGround)
        .Field("effectsSettings", &T::effectsSettings)
        .Field("TimingSettings", &T::TimingSettings);
}
