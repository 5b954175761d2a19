/*
 * Builds the combat state machine and the grid effects from referenced objects, registers the
 * machine, grid and battleground service with the context, then starts and stops what it built.
 * RegisterServices has to run first, because Initialize and DeInitialize work on the two shared
 * pointers it fills and skip one that is empty.
 */
#include "game/Boothstrap/GamePlayInstaller.h"

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Guard.h"
#include "framework/Core/Services/IDependencyManager.h"
#include "game/Combat/CombatStateMachine.h"
#include "game/Combat/Grid/CellGrid.h"
#include "game/Effects/GridEffects.h"
#include "game/Effects/GridEffectsSettings.h"
#include "game/Players/UnitGenerator.h"
#include "game/UI/BattleGroundService.h"
#include "game/Utils/AssetReferenceExtension.h"

#include <vector>

namespace Scripts::Runtime::Boothstrap
{
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    GamePlayInstaller::GamePlayInstaller() = default;
    GamePlayInstaller::~GamePlayInstaller() = default;

    void GamePlayInstaller::RegisterServices(IZelvanGameContext& context)
    {
        // The three references are resolved and checked before anything is built, so a null one
        // throws while nothing is registered yet.
        Core::Grid::CellGrid* grid = m_grid.Get();
        Korvel::Framework::Core::Guard::ThrowIfNull(grid);
        Core::UnitGenerator* generator = m_Generator.Get();
        Korvel::Framework::Core::Guard::ThrowIfNull(generator);
        Scripts::UI::BattleGroundService* ground = battleGround.Get();
        Korvel::Framework::Core::Guard::ThrowIfNull(ground);

        // The generator fills two constructor parameters of the machine.
        auto machine = std::make_shared<Core::CombatStateMachine>(grid, generator, generator, TimingSettings);
        *m_CombatStateMachine = machine;
        *m_CombatEffects = std::make_shared<Effects::GridEffects>(
            machine.get(),
            Utils::AssetReferenceExtension::GetOrLoadAssetNoCache<Effects::GridEffectsSettings>(&effectsSettings));

        auto& services = context.DependencyManager();
        // The descriptors receive raw pointers. The copy stored in m_CombatStateMachine keeps the
        // machine alive once the local pointer is gone.
        services.Register(Descriptor(machine.get()));
        services.Register(Descriptor(grid));
        services.Register(Descriptor(ground));
    }

    void GamePlayInstaller::Initialize(IZelvanGameContext& context)
    {
        // The machine goes first because the effects were constructed on top of it.
        if (*m_CombatStateMachine)
            (*m_CombatStateMachine)->Initialize(context);
        if (*m_CombatEffects)
            (*m_CombatEffects)->Initialize();
    }

    void GamePlayInstaller::DeInitialize()
    {
        if (*m_CombatStateMachine)
            (*m_CombatStateMachine)->DeInitialize();
        if (*m_CombatEffects)
            (*m_CombatEffects)->DeInitialize();
    }
} // namespace Scripts::Runtime::Boothstrap
