/*
 * Shows attack preview cards over targeted units, taking them from a pool filled in Start.
 * StartCombat and UnitSummoned subscribe to each unit's events. Targeting moves a card from the
 * pool into a map keyed by the unit's object id, and untargeting or EndCombat moves it back. A
 * card in use is therefore in the map and an idle one in the pool.
 */
#include "game/UI/CombatScreen/UnitTargettingPanel.h"

#include "game/UI/CombatScreen/CombatScreen.h"

#include "engine/core/Transform.h"
#include "engine/ui/LayoutRect.h"

namespace Scripts::UI::CombatScreen
{
    using External_Assets::HexCombat::Scripts::Core::AttackPreview;
    using External_Assets::HexCombat::Scripts::Core::BattleContext;
    using External_Assets::HexCombat::Scripts::Core::TargetPreviewArgs;
    using External_Assets::HexCombat::Scripts::Core::UnitDiedEventArgs;

    uint64_t UnitTargettingPanel::KeyOf(const IUnit* unit)
    {
        const Engine::Component* mono = unit != nullptr ? unit->MonoObject() : nullptr;
        // Returns 0 when the unit or its object is missing, so all such units share one map entry.
        return mono != nullptr && mono->Owner() != nullptr ? mono->Owner()->InstanceId() : 0;
    }

    void UnitTargettingPanel::Start()
    {
        AttackInfoScript* prefab = TargetedInfoPrefab.Get();
        if (prefab == nullptr)
            return;
        // The prefab is off while it is copied and is left on afterwards, whatever its state was
        // before.
        prefab->Owner()->SetActive(false);
        for (int i = 0; i < InfoPoolSize; ++i)
        {
            auto* card = Engine::Instantiate(prefab, Owner());
            card->Owner()->SetActive(false);
            m_InfoPool->push_back(Engine::ObjectRef<AttackInfoScript>(card));
        }
        prefab->Owner()->SetActive(true);
    }

    void UnitTargettingPanel::Hook(IUnit* unit)
    {
        if (unit == nullptr)
            return;
        // Removing first keeps a single subscription when a unit is hooked twice, for example once
        // from the battle's list and once as summoned.
        Unhook(unit);
        unit->UnitTargeted().Add({this, &UnitTargettingPanel::OnTargeted});
        unit->UnitUnTargeted().Add({this, &UnitTargettingPanel::OnUnTargeted});
        unit->UnitDestroyed().Add({this, &UnitTargettingPanel::OnDestroyed});
    }

    void UnitTargettingPanel::Unhook(IUnit* unit)
    {
        if (unit == nullptr)
            return;
        unit->UnitTargeted().Remove({this, &UnitTargettingPanel::OnTargeted});
        unit->UnitUnTargeted().Remove({this, &UnitTargettingPanel::OnUnTargeted});
        unit->UnitDestroyed().Remove({this, &UnitTargettingPanel::OnDestroyed});
    }

    void UnitTargettingPanel::StartCombat(const BattleContext& context)
    {
        if (context.Units)
            for (IUnit* unit : *context.Units)
                Hook(unit);
    }

    void UnitTargettingPanel::UnitSummoned(IUnit* unit)
    {
        Hook(unit);
    }

    void UnitTargettingPanel::OnTargeted(IUnit* sender, const TargetPreviewArgs& args)
    {
        // The card goes over the target named in the arguments; the sender is used only when there
        // is none.
        ShowPreview(args.Target != nullptr ? args.Target : sender, args.Preview);
    }

    void UnitTargettingPanel::OnUnTargeted(IUnit* sender)
    {
        HideInfo(sender);
    }

    void UnitTargettingPanel::OnDestroyed(IUnit* sender, const UnitDiedEventArgs& args)
    {
        (void)args;
        Unhook(sender);
    }

    AttackInfoScript* UnitTargettingPanel::CardOver(const IUnit* unit) const
    {
        const auto found = m_ShowedInfoCardIdIndexes->find(KeyOf(unit));
        // Null means either no entry for the unit or a card that has since been destroyed;
        // ShowPreview treats both the same way.
        return found != m_ShowedInfoCardIdIndexes->end() ? found->second.Get() : nullptr;
    }

    void UnitTargettingPanel::ShowPreview(IUnit* target, const AttackPreview& preview)
    {
        const uint64_t key = KeyOf(target);
        AttackInfoScript* card = CardOver(target);
        // A unit that already has a card gets it updated in place, so targeting it again does not
        // use up the pool.
        const bool recorded = card != nullptr;
        // Pooled cards that have been destroyed resolve to null and are dropped here until a live
        // one turns up. If the pool runs out, the preview is not shown.
        while (card == nullptr && !m_InfoPool->empty())
        {
            card = m_InfoPool->front().Get();
            m_InfoPool->pop_front();
        }
        if (card == nullptr)
            return;
        // Where the target shows, in the panel's space (a world unit through the main camera).
        const Engine::Component* mono = target != nullptr ? target->MonoObject() : nullptr;
        if (mono != nullptr && mono->Owner() != nullptr)
            card->Owner()->GetTransform()->SetLocalPosition(
                CombatScreen::GetEntityPosition(mono, Owner()->GetTransform()));
        card->SetAttackResult(preview);
        card->Show();
        if (!recorded)
            (*m_ShowedInfoCardIdIndexes)[key] = Engine::ObjectRef<AttackInfoScript>(card);
    }

    void UnitTargettingPanel::Return(AttackInfoScript* card)
    {
        card->Hide();
        // Cards are returned at the back and taken from the front, so the one idle longest is used
        // next.
        m_InfoPool->push_back(Engine::ObjectRef<AttackInfoScript>(card));
    }

    void UnitTargettingPanel::HideInfo(IUnit* target)
    {
        const auto found = m_ShowedInfoCardIdIndexes->find(KeyOf(target));
        if (found == m_ShowedInfoCardIdIndexes->end())
            return;
        // Read before the erase, which invalidates the iterator.
        AttackInfoScript* card = found->second.Get();
        m_ShowedInfoCardIdIndexes->erase(found);
        if (card != nullptr)
            Return(card);
    }

    void UnitTargettingPanel::EndCombat(const BattleContext& context)
    {
        if (context.Units)
            for (IUnit* unit : *context.Units)
                Unhook(unit);
        for (auto& [key, card] : *m_ShowedInfoCardIdIndexes)
            if (AttackInfoScript* present = card.Get())
                Return(present);
        // Cleared only after the loop, since erasing entries inside it would invalidate the
        // iteration. The returned cards stay in the pool for the next battle.
        m_ShowedInfoCardIdIndexes->clear();
    }
} // namespace Scripts::UI::CombatScreen
