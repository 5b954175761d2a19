#pragma once

#include "engine/async/Task.h"
#include "engine/log/Logger.h"
#include "game/PlayerInput/InputStateBase.h"
#include "game/PlayerInput/TargetMarker.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Spells
{
    class SpellContext;
}

namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
{
    // Aims and casts the spell the player picked: a targeted spell marks its targets and is
    // cast on a tap on one that can be chosen; an area spell previews its area on a tapped
    // cell (a unit tap means the unit's front cell) and is cast on a second tap on that
    // cell; a spell without aim is cast at once. The cast is reported to the side, which
    // pays for it; then the brain returns to the waiting state. While a cast runs, every tap
    // stays pending.
    class CastSpellInputState final : public InputStateBase
    {
    public:
        CastSpellInputState(BattleContext* battleContext, std::shared_ptr<InputContext> inputContext,
                            std::shared_ptr<UnitTurnContext> turnContext);

        void OnStateEnter() override;
        void OnStateExit() override;
        void CellClicked(Input<Grid::Cell*>& cell) override;
        void UnitClicked(Input<IUnit*>& unit) override;
        void SpellClicked(Input<const ::Scripts::Runtime::Spells::DynamicHeroSpell*>& spell) override;

        // The spell cast during this visit of the state has completed (or failed).
        bool Finished() const { return m_Finished; }

    private:
        void CleanupMarks();
        void MarkAll();
        void ProcessSpell();
        void AimAt(Grid::Cell* cell);
        int CastingPlayer() const;
        // Starts the cast detached; what it reports lands on the visit that started it.
        void StartCast(const std::function<std::unique_ptr<::Scripts::Runtime::Spells::SpellContext>()>& makeContext);
        static Engine::Task<void> CastAsync(std::shared_ptr<CastSpellInputState> self,
                                            const ::Scripts::Runtime::Spells::DynamicHeroSpell* spell,
                                            std::shared_ptr<::Scripts::Runtime::Spells::SpellContext> context,
                                            uint64_t visit);

        Engine::Logger Log;
        const ::Scripts::Runtime::Spells::DynamicHeroSpell* m_CastingSpell = nullptr;
        bool m_Casting = false;
        bool m_Finished = false;
        std::vector<std::unique_ptr<TargetMarker>> m_Targets;
        Grid::Cell* m_cellTarget = nullptr;
        uint64_t m_Visit = 0;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
