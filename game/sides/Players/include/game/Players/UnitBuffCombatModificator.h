#pragma once

#include "engine/reflect/Describe.h"
#include "game/Combat/ICombatModification.h"
#include "game/Heroes/AbilityUnitBuffDefinition.h"
#include "game/Presentation/CombatModificatorViewContext.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitConditions.h"

#include <memory>
#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    // A designer rule: units that meet the condition get these buffs for the whole battle.
    // Arenas, faction bonuses, game modes and map extensions all describe their battle
    // effects with it; screens describe it through a view context. A copy shares its
    // template's condition and buff list.
    class UnitBuffCombatModificator : public IUnitCombatEffect, public IPlayerUnitTemplateCondition
    {
    public:
        // A designer file's list of combat effects names it in "$type".
        ENGINE_DECLARE_BASES(UnitBuffCombatModificator, IUnitCombatEffect);

        using BuffList = std::vector<::Scripts::Runtime::Heroes::AbilityUnitBuffDefinition>;

        UnitBuffCombatModificator()
            : Condition(std::make_shared<::Scripts::Runtime::Units::UnitConditions>()),
              Buffs(std::make_shared<BuffList>())
        {
        }
        UnitBuffCombatModificator(const UnitBuffCombatModificator& other) = default;

        std::shared_ptr<::Scripts::Runtime::Units::UnitConditions> Condition;
        std::shared_ptr<BuffList> Buffs;

        // The condition list's description.
        std::string Name() const override;
        // False when one of the buffs, at its value, is a debuff (the rule takes from the units);
        // a buff of a class no one knows counts as a bonus.
        bool Bonus() const override;
        bool IsConditionMet(const IUnitTemplate* unitTemplate, int playerNumber) override;
        // The condition on the unit; the battle is not consulted.
        bool ShouldApply(BattleContext& context, IUnit* unit) override;
        // Each buff, never running out, added silently.
        virtual void Apply(BattleContext& context, IUnit* unit);
        Engine::Task<void> ApplyAsync(BattleContext& context, IUnit* unit, Engine::CancellationToken token) override;
        void FillViewContext(::Scripts::Runtime::Presentation::CombatModificatorViewContext& context) override;

        // One of the conditions is on the side.
        bool HasPlayerCondition() const;
        // One caption per buff, short or full.
        std::vector<std::string> GetCaptions(bool shortNames) const;
    };

    // Shows a modifier whose uses a map extension counts; the battle never applies it.
    class CounterUnitBuffCombatModificator final : public UnitBuffCombatModificator
    {
    public:
        ENGINE_DECLARE_BASES(CounterUnitBuffCombatModificator, UnitBuffCombatModificator);

        std::shared_ptr<UnitBuffCombatModificator> CounterBuff;
        ::Scripts::Runtime::Presentation::CombatModificatorViewContext::RenderCallback OnRender;

        bool IsConditionMet(const IUnitTemplate* unitTemplate, int playerNumber) override;
        bool ShouldApply(BattleContext&, IUnit*) override { return false; }
        void Apply(BattleContext&, IUnit*) override {}
        void FillViewContext(::Scripts::Runtime::Presentation::CombatModificatorViewContext& context) override;
    };

    // A copy of a modifier shown with another leading icon (a faction bonus shows the faction).
    class UnitBuffCombatModificatorViewDecorator final : public UnitBuffCombatModificator
    {
    public:
        ENGINE_DECLARE_BASES(UnitBuffCombatModificatorViewDecorator, UnitBuffCombatModificator);

        UnitBuffCombatModificatorViewDecorator(const UnitBuffCombatModificator& modifier,
                                               std::shared_ptr<Engine::Render::Sprite> graphicsOverride,
                                               bool useGraphicRepresentationOfText)
            : UnitBuffCombatModificator(modifier), m_GraphicsOverride(std::move(graphicsOverride)),
              m_UseGraphicRepresentationOfText(useGraphicRepresentationOfText)
        {
        }

        void FillViewContext(::Scripts::Runtime::Presentation::CombatModificatorViewContext& context) override;

    private:
        std::shared_ptr<Engine::Render::Sprite> m_GraphicsOverride;
        bool m_UseGraphicRepresentationOfText;
    };
} // namespace External_Assets::HexCombat::Scripts::Core

// A modifier in a designer file: its condition list and its buffs, each buff kind written in
// place as a spell's buff is.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Heroes::AbilityUnitBuffDefinition>()
{
    using T = Scripts::Runtime::Heroes::AbilityUnitBuffDefinition;
    return Record<T>("AbilityUnitBuffDefinition").Field("Buff", &T::Buff).Field("Value", &T::Value);
}

template <>
constexpr auto Engine::Reflect::Describe<External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator>()
{
    using T = External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator;
    return Record<T>("UnitBuffCombatModificator").Field("Condition", &T::Condition).Field("Buffs", &T::Buffs);
}
