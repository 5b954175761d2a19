/*
 * Picks the enemy whose expected losses from the current unit's attack are worth the most.
 * GetTargets supplies the candidates, SelectTarget has UnitAttackEvaluator score them from an
 * attack preview, sorts them, and draws at random among the top few. The variability sets how many
 * stay in that draw. An evaluator must exist before a non-empty list is scored, either from the
 * constructor that takes a calculator or from Initialize.
 */
#include "game/AI/Brains/MostDamagedPowerUnitSelector.h"

#include "BattleQueries.h"
#include "game/AI/Brains/ActivationCache.h"

#include "framework/Core/Randomization/SeedRandom.h"
#include "framework/Extensions/ListExtensions.h"
#include "game/AI/Brains/DecisionDraws.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/Combat/AttackResult.h"
#include "game/Units/IUnitAttack.h"

#include <algorithm>
#include <stdexcept>

namespace Scripts::AI::Brains
{
    using External_Assets::HexCombat::Scripts::Core::IUnit;

    UnitAttackEvaluator::UnitAttackEvaluator(const Power::IPowerCalculatorService* powerCalculator)
        : m_PowerCalculator(powerCalculator)
    {
    }

    std::pair<IUnit*, float> UnitAttackEvaluator::Evaluate(BattleContext& context, IUnit* target) const
    {
        IUnit* playing = context.CurrentPlayingUnit;
        auto* attack = playing != nullptr ? playing->Attack() : nullptr;
        // Without an attacker, a target or a calculator the score is 0, and the target is still
        // handed back so that the caller's list keeps its entry.
        if (attack == nullptr || target == nullptr || m_PowerCalculator == nullptr)
            return {target, 0.0f};
        const auto preview = attack->GetAttackPreview(context, playing, target);
        // A missing bound counts as zero but still takes part in the average: with no minimum and
        // a maximum damage of 50, the mean is 25.
        const int deadMin = preview.Minimum != nullptr ? preview.Minimum->StackDead : 0;
        const int deadMax = preview.Maximum != nullptr ? preview.Maximum->StackDead : 0;
        const float damageMin = preview.Minimum != nullptr ? preview.Minimum->Damage : 0.0f;
        const float damageMax = preview.Maximum != nullptr ? preview.Maximum->Damage : 0.0f;

        // Integer division drops the half: 2 to 5 deaths count as 3 killed.
        const int killed = (deadMin + deadMax) / 2;
        const auto unitTemplate = target->Template();
        const float killValue = m_PowerCalculator->ComputeUnitScore(unitTemplate.get(), killed, target->UnitLevel());
        const float unitValue = m_PowerCalculator->ComputeUnitScore(unitTemplate.get(), target->UnitLevel());
        // A target without health takes no share, so the score stays a number.
        const int maxHealth = target->MaxHealth();
        const float damageShare =
            maxHealth != 0 ? (damageMin + damageMax) * 0.5f / static_cast<float>(maxHealth) : 0.0f;
        // Kills and damage add up. If 3 kills are worth 150, one unit is worth 50, and mean damage
        // is 40 against 100 health, the score is 150 + 50 * 0.4 = 170.
        return {target, killValue + unitValue * damageShare};
    }

    MostDamagedPowerUnitSelector::MostDamagedPowerUnitSelector() = default;

    MostDamagedPowerUnitSelector::MostDamagedPowerUnitSelector(const Power::IPowerCalculatorService* powerCalcualtor,
                                                               int variability)
        : m_UnitEvaluator(std::make_unique<UnitAttackEvaluator>(powerCalcualtor)), m_Variability(variability)
    {
    }

    void MostDamagedPowerUnitSelector::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        // A calculator given at construction is kept, but the variability below is set to 1 either
        // way, replacing a value passed to the constructor.
        if (m_UnitEvaluator == nullptr)
            m_UnitEvaluator =
                std::make_unique<UnitAttackEvaluator>(context.ServiceLocator().Get<Power::IPowerCalculatorService>());
        m_Variability = 1;
    }

    UnitList MostDamagedPowerUnitSelector::GetTargets(BattleContext& battleContext)
    {
        return ActivationCache::Enemies(battleContext);
    }

    IUnit* MostDamagedPowerUnitSelector::SelectTarget(const UnitList& targets, BattleContext& battleContext)
    {
        // This comes before the evaluator check, so an empty list gives null even on a selector
        // that was not initialised.
        if (targets.empty())
            return nullptr;
        if (m_UnitEvaluator == nullptr)
            throw std::logic_error("MostDamagedPowerUnitSelector has no power calculator: construct it with one or "
                                   "call Initialize before selecting a target.");
        std::vector<std::pair<IUnit*, float>> scored;
        for (IUnit* target : targets)
            scored.push_back(m_UnitEvaluator->Evaluate(battleContext, target));
        // The stable sort leaves equal scores in the order of the incoming list, so ties do not
        // reorder candidates between runs.
        std::stable_sort(scored.begin(), scored.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        UnitList best;
        // The sign is tested before the cast because a negative int would turn into a huge size_t.
        // A variability of 3 with 2 scored targets keeps 2; zero or less keeps none.
        const size_t keep = m_Variability > 0 ? std::min(static_cast<size_t>(m_Variability), scored.size()) : 0;
        for (size_t i = 0; i < keep; ++i)
            best.push_back(scored[i].first);
        return Korvel::Framework::Core::Extensions::ListExtensions::SelectRandom(
            best, ::Scripts::AI::Brains::DecisionDraws::Stream(battleContext));
    }

    UnitList MostDamagedPowerNonRangedTargetSelector::GetTargets(BattleContext& battleContext)
    {
        return BattleQueries::EnemiesWhere(battleContext, [](IUnit* enemy) { return !BattleQueries::IsRanged(enemy); });
    }
} // namespace Scripts::AI::Brains
