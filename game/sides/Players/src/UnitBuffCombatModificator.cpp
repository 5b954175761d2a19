/*
 * Gives a list of buffs to units that meet a set of conditions, and describes both for the
 * battle's panels. ShouldApply answers whether a unit qualifies and Apply adds the buffs without
 * asking again, so callers have to check first. The drawing methods write into a view context,
 * where the order of calls sets the order of the parts. A counter variant passes its check and its
 * drawing on to another modificator, and a decorator variant draws the buffs with a sprite of its
 * own in front.
 */
#include "game/Players/UnitBuffCombatModificator.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IUnitBuff.h"
#include "game/Units/UnitBuffTemplate.h"

#include <stdexcept>

namespace External_Assets::HexCombat::Scripts::Core
{
    using Korvel::Framework::Logging::LoggingConfiguration;
    using ::Scripts::Runtime::Presentation::CombatModificatorViewContext;
    using ::Scripts::Runtime::Presentation::PanelPlacement;

    namespace
    {
        const ::Scripts::Runtime::Units::UnitConditions& ConditionsOf(const UnitBuffCombatModificator& modifier)
        {
            // One shared empty object stands in for a missing set, so callers need no null check
            // and the returned reference stays valid; a local object would be gone on return.
            // BuffsOf does the same for the list.
            static const ::Scripts::Runtime::Units::UnitConditions none;
            return modifier.Condition != nullptr ? *modifier.Condition : none;
        }

        const UnitBuffCombatModificator::BuffList& BuffsOf(const UnitBuffCombatModificator& modifier)
        {
            static const UnitBuffCombatModificator::BuffList none;
            return modifier.Buffs != nullptr ? *modifier.Buffs : none;
        }

        void AddReplacementIcons(const UnitBuffCombatModificator& modifier, CombatModificatorViewContext& context)
        {
            for (const auto& entry : BuffsOf(modifier))
                if (entry.Buff != nullptr)
                    context.WithSprite(entry.Buff->TextReplacementIcon, PanelPlacement::End);
        }
    } // namespace

    std::string UnitBuffCombatModificator::Name() const
    {
        return ConditionsOf(*this).GetDescription();
    }

    // A single buff that is not positive makes the whole modificator a penalty: with two good
    // buffs and one bad the answer is false. An empty list, or one where no buff can be created,
    // counts as a bonus.
    bool UnitBuffCombatModificator::Bonus() const
    {
        for (const auto& entry : BuffsOf(*this))
        {
            if (entry.Buff == nullptr)
                continue;
            try
            {
                // Positivity is known only to a created buff, so one is made for the question and
                // dropped. The arguments match those in Apply, so the buff judged here is built
                // the same way as the one the unit gets.
                const auto buff = entry.Buff->CreateBuff(-1, entry.Value, -1.0f);
                if (buff != nullptr && !buff->IsPositive())
                    return false;
            }
            catch (const std::invalid_argument&)
            {
                // The battle itself reports the unknown class when it applies the buff.
            }
        }
        return true;
    }

    bool UnitBuffCombatModificator::IsConditionMet(const IUnitTemplate* unitTemplate, int playerNumber)
    {
        return ConditionsOf(*this).IsConditionMet(unitTemplate, playerNumber);
    }

    bool UnitBuffCombatModificator::ShouldApply(BattleContext&, IUnit* unit)
    {
        return ConditionsOf(*this).IsConditionMet(unit);
    }

    // Creates a fresh buff for each unit and entry, so units never share one through this method.
    // The unit must not be null.
    void UnitBuffCombatModificator::Apply(BattleContext&, IUnit* unit)
    {
        for (const auto& entry : BuffsOf(*this))
        {
            if (entry.Buff == nullptr)
                continue;
            std::shared_ptr<IUnitBuff> buff;
            try
            {
                buff = entry.Buff->CreateBuff(-1, entry.Value, -1.0f);
            }
            catch (const std::invalid_argument& error)
            {
                // A designer's typo in a buff class costs that buff, not the battle.
                LoggingConfiguration::GetLogger<UnitBuffCombatModificator>().Error("{0}", error.what());
                continue;
            }
            unit->AddBuff(std::move(buff), true);
        }
    }

    // Does all its work before returning: the buffs are on the unit already, and the token is not
    // looked at.
    Engine::Task<void> UnitBuffCombatModificator::ApplyAsync(BattleContext& context, IUnit* unit,
                                                             Engine::CancellationToken)
    {
        Apply(context, unit);
        return {};
    }

    bool UnitBuffCombatModificator::HasPlayerCondition() const
    {
        // Looks only at the top level of the set; a player condition nested inside another
        // condition is not found. A null entry fails the cast and is passed over.
        for (const auto& condition : ConditionsOf(*this).Conditions)
            if (dynamic_cast<const ::Scripts::Runtime::Units::PlayerNumberCondition*>(condition.get()) != nullptr)
                return true;
        return false;
    }

    // Entries without a buff are left out, so a caption's index need not match its entry's index
    // in the list.
    std::vector<std::string> UnitBuffCombatModificator::GetCaptions(bool shortNames) const
    {
        std::vector<std::string> captions;
        for (const auto& entry : BuffsOf(*this))
            if (entry.Buff != nullptr)
                captions.push_back(shortNames ? entry.Buff->GetShortCaption(static_cast<float>(entry.Value))
                                              : entry.Buff->GetCaption(static_cast<float>(entry.Value)));
        return captions;
    }

    void UnitBuffCombatModificator::FillViewContext(CombatModificatorViewContext& context)
    {
        // Conditions come first, then captions, then icons. A condition that cannot draw itself
        // still counts in the checks but leaves no trace here.
        for (const auto& condition : ConditionsOf(*this).Conditions)
            if (auto* renderable = dynamic_cast<::Scripts::Runtime::Units::IRenderableCondition*>(condition.get()))
                renderable->FillViewContext(context);
        // Replacement graphics shorten the captions and also add the icons below, so the two go
        // together.
        for (auto& caption : GetCaptions(context.UseReplacementGraphics()))
            context.WithText(std::move(caption));
        if (context.UseReplacementGraphics())
            AddReplacementIcons(*this, context);
    }

    bool CounterUnitBuffCombatModificator::IsConditionMet(const IUnitTemplate* unitTemplate, int playerNumber)
    {
        // Without a counter buff the condition is never met.
        return CounterBuff != nullptr && CounterBuff->IsConditionMet(unitTemplate, playerNumber);
    }

    void CounterUnitBuffCombatModificator::FillViewContext(CombatModificatorViewContext& context)
    {
        if (CounterBuff != nullptr)
            CounterBuff->FillViewContext(context);
        // The callback is attached even when there is no counter buff to draw.
        context.WithRenderCallback(OnRender);
    }

    // Leaves the conditions out of the picture and adds the icons whatever the context says about
    // replacement graphics; its own flag decides only between short and full captions.
    void UnitBuffCombatModificatorViewDecorator::FillViewContext(CombatModificatorViewContext& context)
    {
        context.WithSprite(m_GraphicsOverride, PanelPlacement::Begin);
        for (auto& caption : GetCaptions(m_UseGraphicRepresentationOfText))
            context.WithText(std::move(caption));
        AddReplacementIcons(*this, context);
    }
} // namespace External_Assets::HexCombat::Scripts::Core
