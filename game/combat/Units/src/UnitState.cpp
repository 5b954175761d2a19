/*
 * Drives how a battle unit looks in each state: entering a state repaints the tile, switches
 * selection or target graphics, tells the animator or starts a routine, and several states put the
 * former look back when they end. Looks go through the effects object while routines run on the
 * unit's scene component, so the two are checked for null separately. A state that restores a look
 * must have been entered first, since it writes back the values stored then. The combat start and
 * finish states do their work on entry and hand the unit on to the normal state at once.
 */
#include "game/Units/UnitState.h"

#include "UnitLooks.h"

#include "game/Units/GridGraphics.h"
#include "game/Units/IUnitAnimator.h"
#include "game/Units/IUnitEffects.h"
#include "game/Units/UnitGraphicsConfiguration.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace Scripts::Runtime::Units
{
    using namespace UnitLooks;

    namespace
    {
        // The component the unit's routines run on, while it exists.
        Engine::Component* Mono(IUnit* unit)
        {
            // A destroyed component counts as absent, so no routine is started or stopped through
            // it.
            Engine::Component* mono = unit != nullptr ? unit->MonoObject() : nullptr;
            return mono != nullptr && !mono->IsDestroyed() ? mono : nullptr;
        }

        IUnitAnimator* AnimatorOf(IUnitEffects* effects)
        {
            return effects != nullptr ? effects->Animator() : nullptr;
        }

        std::shared_ptr<Engine::Render::Sprite> GridMarker(IUnitEffects& effects, int id)
        {
            // Without a source or its graphics set the sprite is null, and the mark methods hand
            // that null on to SetTargetGraphic.
            const UnitGraphicsConfiguration* source = effects.GraphicsSource();
            if (source == nullptr || source->GridGraphics == nullptr)
                return nullptr;
            return source->GridGraphics->GetGraphic(id);
        }
    } // namespace

    UnitState::UnitState(IUnit* unit, IUnitEffects* unitEffects) : m_Unit(unit), m_UnitEffects(unitEffects) {}

    std::shared_ptr<UnitState> UnitState::MakeTransition(std::shared_ptr<UnitState> next)
    {
        if (next == nullptr)
            return nullptr;
        // A change is refused with null when either type is a kind of the other, in both
        // directions; between unrelated types next is passed through unchanged.
        const Engine::TypeInfo& mine = Type();
        const Engine::TypeInfo& theirs = next->Type();
        if (mine.IsA(theirs) || theirs.IsA(mine))
            return nullptr;
        return next;
    }

    // --- normal ---

    void UnitStateNormal::OnStateEnter()
    {
        if (m_UnitEffects == nullptr)
            return;
        const UnitGraphicsConfiguration* source = m_UnitEffects->GraphicsSource();
        // Without a colour table or a unit the tile keeps its present colour, but the graphics
        // below are still switched off.
        if (source != nullptr && source->PlayerColors != nullptr && m_Unit != nullptr)
            m_UnitEffects->SetTileColor(source->PlayerColors->GetColor(m_Unit->PlayerNumber()));
        m_UnitEffects->ActivateTargetGraphic(false);
        UnMark();
    }

    void UnitStateNormal::UnMark()
    {
        if (m_UnitEffects != nullptr)
            m_UnitEffects->ActivateSelectedGraphic(false);
    }

    // --- selected for play ---

    void UnitStateSelectedForPlay::OnStateEnter()
    {
        if (m_UnitEffects == nullptr)
            return;
        // Read before the tile is repainted below; taken any later, the exit would restore the
        // selected colour instead of the former one.
        m_TileColor = m_UnitEffects->GetTileColor();
        // Without a live component there is no pulse, yet the tile, the graphic and the animator
        // still change.
        if (Engine::Component* mono = Mono(m_Unit))
            m_Pulse = mono->StartRoutine(m_UnitEffects->Pulse(0.0f, 1.0f, 0.9f));
        m_UnitEffects->SetTileColor(SelectedTile);
        MarkAsSelected();
        if (IUnitAnimator* animator = AnimatorOf(m_UnitEffects))
            animator->SetReady(true);
    }

    void UnitStateSelectedForPlay::MarkAsSelected()
    {
        if (m_UnitEffects != nullptr)
            m_UnitEffects->ActivateSelectedGraphic(true);
    }

    void UnitStateSelectedForPlay::OnStateExit()
    {
        if (m_UnitEffects == nullptr)
            return;
        // Looked up again, as the component may have been destroyed since entry. The IsRunning
        // check covers a pulse that has already ended.
        Engine::Component* mono = Mono(m_Unit);
        if (mono != nullptr && m_Pulse.IsRunning())
            mono->StopRoutine(m_Pulse);
        m_UnitEffects->SetTileColor(m_TileColor);
        m_UnitEffects->ActivateSelectedGraphic(false);
        if (IUnitAnimator* animator = AnimatorOf(m_UnitEffects))
            animator->SetReady(false);
        // The pulse may have stopped half way.
        if (mono != nullptr && mono->Owner() != nullptr)
            if (auto* image = mono->Owner()->GetComponentInChildren<Engine::UI::Image>())
                image->Owner()->GetTransform()->SetLocalScale(Engine::Vector3::One());
    }

    // --- finished ---

    void UnitStateFinishedPlay::MarkAsFinished()
    {
        if (m_UnitEffects != nullptr)
            m_UnitEffects->SetTileColor(GreyTile);
    }

    // --- marked as a friend ---

    void UnitStateMarkedAsFriendly::OnStateEnter()
    {
        if (m_UnitEffects == nullptr)
            return;
        // Both values are stored before MarkAsFriendly overwrites them, because UnMark puts them
        // back.
        m_TileColor = m_UnitEffects->GetTileColor();
        m_TargetGraphic = m_UnitEffects->GetTargetGraphic();
        MarkAsFriendly();
    }

    // m_UnitEffects must not be null here; OnStateEnter checks it before the call.
    void UnitStateMarkedAsFriendly::MarkAsFriendly()
    {
        m_UnitEffects->SetTileColor(FriendlyTile);
        m_UnitEffects->SetTargetGraphic(GridMarker(*m_UnitEffects, GridGraphics::Friendly));
    }

    // Needs OnStateEnter to have run, since it writes back the colour and graphic stored there.
    void UnitStateMarkedAsFriendly::UnMark()
    {
        if (m_UnitEffects == nullptr)
            return;
        m_UnitEffects->SetTileColor(m_TileColor);
        m_UnitEffects->SetTargetGraphic(m_TargetGraphic);
    }

    // --- marked as a reachable enemy ---

    void UnitStateMarkedAsReachableEnemy::OnStateEnter()
    {
        if (m_UnitEffects == nullptr)
            return;
        // The order is the same as for a friend: store first, then mark, so that UnMark returns to
        // the look from before the mark.
        m_TileColor = m_UnitEffects->GetTileColor();
        m_TargetGraphic = m_UnitEffects->GetTargetGraphic();
        MarkAsReachableEnemy();
    }

    void UnitStateMarkedAsReachableEnemy::MarkAsReachableEnemy()
    {
        m_UnitEffects->SetTileColor(EnemyTile);
        m_UnitEffects->SetTargetGraphic(GridMarker(*m_UnitEffects, GridGraphics::Enemy));
    }

    void UnitStateMarkedAsReachableEnemy::UnMark()
    {
        if (m_UnitEffects == nullptr)
            return;
        m_UnitEffects->SetTileColor(m_TileColor);
        m_UnitEffects->SetTargetGraphic(m_TargetGraphic);
    }

    // --- the combat core's ---

    void UnitStateCombatStart::OnStateEnter()
    {
        if (m_Unit == nullptr)
            return;
        if (m_UnitEffects != nullptr)
        {
            m_UnitEffects->OnStart(m_Unit);
            // The flag is set for both facings, so a flip left from earlier is undone for a unit
            // that does not face left.
            if (IUnitAnimator* animator = AnimatorOf(m_UnitEffects))
                animator->SetOrienationFlip(m_Unit->Orientation() ==
                                            External_Assets::HexCombat::Scripts::Core::UnitOrientation::LeftFacing);
        }
        // Comes last, so the effects are started before the normal state takes over. A unit
        // without effects moves on as well.
        m_Unit->SetState(MakeState<UnitStateNormal>(m_Unit, m_UnitEffects));
    }

    void UnitStateCombatFinish::OnStateEnter()
    {
        if (m_Unit == nullptr)
            return;
        if (m_UnitEffects != nullptr)
        {
            if (IUnitAnimator* animator = AnimatorOf(m_UnitEffects))
                animator->Reset();
            m_UnitEffects->ClearEffectImpacts();
        }
        // Reached without effects too: there is nothing to reset then, but the unit still returns
        // to the normal state.
        m_Unit->SetState(MakeState<UnitStateNormal>(m_Unit, m_UnitEffects));
    }

    void UnitStateDefending::OnStateEnter()
    {
        // A dead unit gets no glow.
        if (m_UnitEffects == nullptr || m_Unit == nullptr || !m_Unit->Alive())
            return;
        if (Engine::Component* mono = Mono(m_Unit))
            m_Glow = mono->StartRoutine(m_UnitEffects->Glow(DefendingGlow, DefendingCoolout));
    }

    void UnitStateDefending::OnStateExit()
    {
        // The effects are not consulted, as stopping the routine needs just the component.
        Engine::Component* mono = Mono(m_Unit);
        if (mono != nullptr && m_Glow.IsRunning())
            mono->StopRoutine(m_Glow);
    }

    void UnitStateMarkAsTarget::OnStateEnter()
    {
        if (m_UnitEffects == nullptr)
            return;
        // Stored before MarkAsTarget, so the exit can restore them whatever that call changes.
        m_TileColor = m_UnitEffects->GetTileColor();
        m_TargetGraphic = m_UnitEffects->GetTargetGraphic();
        m_UnitEffects->MarkAsTarget();
    }

    void UnitStateMarkAsTarget::OnStateExit()
    {
        if (m_UnitEffects == nullptr)
            return;
        // Runs before the two setters, so the stored colour and graphic have the last word.
        m_UnitEffects->UnMarkAsTarget();
        m_UnitEffects->SetTileColor(m_TileColor);
        m_UnitEffects->SetTargetGraphic(m_TargetGraphic);
    }

    void UnitStatePassed::OnStateEnter()
    {
        if (m_UnitEffects != nullptr)
            m_UnitEffects->SetTileColor(GreyTile);
    }
} // namespace Scripts::Runtime::Units
