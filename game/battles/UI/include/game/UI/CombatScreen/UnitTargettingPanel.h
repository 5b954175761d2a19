/*
 * Keeps attack-preview cards in two containers, a queue of free ones and a map of shown ones keyed
 * by a number taken from the unit. The handlers receive the unit as sender, so one panel can serve
 * many units. Combat start, combat end and summoning are reported to it from outside through
 * public methods.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/UnitEventArgs.h"
#include "game/UI/CombatScreen/AttackInfoScript.h"

#include <cstdint>
#include <deque>
#include <map>

namespace Scripts::UI::CombatScreen
{
    // An attack-preview card over every unit the combat core offers as a target, removed when
    // the unit stops being one. Cards come from a pool made in advance.
    class UnitTargettingPanel : public Engine::Behaviour<UnitTargettingPanel>
    {
    public:
        using IUnit = External_Assets::HexCombat::Scripts::Core::IUnit;

        Engine::ObjectRef<AttackInfoScript> TargetedInfoPrefab;
        // Zero unless it is set on the panel.
        int InfoPoolSize = 0;

        void StartCombat(const External_Assets::HexCombat::Scripts::Core::BattleContext& context);
        void EndCombat(const External_Assets::HexCombat::Scripts::Core::BattleContext& context);
        void UnitSummoned(IUnit* unit);
        void ShowPreview(IUnit* target, const External_Assets::HexCombat::Scripts::Core::AttackPreview& preview);
        void HideInfo(IUnit* target);

        // Counts only the cards waiting in the pool; those over units are counted by ShownCards.
        size_t FreeCards() const { return m_InfoPool->size(); }
        size_t ShownCards() const { return m_ShowedInfoCardIdIndexes->size(); }
        // The card shown over the unit, or none.
        AttackInfoScript* CardOver(const IUnit* unit) const;

    protected:
        void Start() override;

    private:
        void Hook(IUnit* unit);
        void Unhook(IUnit* unit);
        void OnTargeted(IUnit* sender, const External_Assets::HexCombat::Scripts::Core::TargetPreviewArgs& args);
        void OnUnTargeted(IUnit* sender);
        void OnDestroyed(IUnit* sender, const External_Assets::HexCombat::Scripts::Core::UnitDiedEventArgs& args);
        void Return(AttackInfoScript* card);
        // The shown cards are looked up by this number and not by the pointer, so it must differ
        // between units and stay the same while a card is shown.
        static uint64_t KeyOf(const IUnit* unit);

        Engine::Transient<std::deque<Engine::ObjectRef<AttackInfoScript>>> m_InfoPool;
        // A map holds one entry per key, so a unit has at most one card here at a time.
        Engine::Transient<std::map<uint64_t, Engine::ObjectRef<AttackInfoScript>>> m_ShowedInfoCardIdIndexes;
    };
} // namespace Scripts::UI::CombatScreen
