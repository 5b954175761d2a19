/*
 * Keeps one badge with stack count and health over each living unit of the running battle. Refresh
 * runs from LateUpdate, collects the keys of the units that stand, creates or updates their
 * badges, and then sweeps out those whose key was not collected. The key is the instance id of the
 * unit's scene object, which links the map to BadgeOf.
 */
#include "game/UI/CombatScreen/UnitViewsPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/UI/CombatScreen/CombatScreen.h"
#include "game/Units/Unit.h"

#include <set>

namespace Scripts::UI::CombatScreen
{
    uint64_t UnitViewsPanel::KeyOf(const IUnit* unit)
    {
        const Engine::Component* mono = unit != nullptr ? unit->MonoObject() : nullptr;
        // Zero stands for a unit without a scene object, and Refresh skips it, so no badge is
        // stored under that key.
        return mono != nullptr && mono->Owner() != nullptr ? mono->Owner()->InstanceId() : 0;
    }

    UnitViewBadge* UnitViewsPanel::BadgeOf(const IUnit* unit) const
    {
        const auto found = m_Badges->find(KeyOf(unit));
        UnitViewBadge* badge = found != m_Badges->end() ? found->second.Get() : nullptr;
        // A badge that is switched off is reported as absent, the same rule that ShownBadges
        // counts by.
        return badge != nullptr && badge->Owner()->ActiveSelf() ? badge : nullptr;
    }

    size_t UnitViewsPanel::ShownBadges() const
    {
        size_t shown = 0;
        for (const auto& [key, badge] : *m_Badges)
            shown += badge.Get() != nullptr && badge->Owner()->ActiveSelf() ? 1 : 0;
        return shown;
    }

    void UnitViewsPanel::LateUpdate()
    {
        Refresh();
    }

    void UnitViewsPanel::Refresh()
    {
        const auto* screen = Owner()->GetComponentInParent<CombatScreen>(true);
        // Without a running battle the context is null, the set below stays empty and the sweep
        // removes all badges.
        const auto* context = screen != nullptr && screen->CombatRunning() ? screen->BattleContext() : nullptr;
        std::set<uint64_t> standing;
        if (context != nullptr && context->Units && BadgePrefab.Get() != nullptr)
            for (IUnit* unit : *context->Units)
            {
                const auto* battleUnit = dynamic_cast<const Scripts::Runtime::Units::Unit*>(unit);
                const uint64_t key = KeyOf(unit);
                if (battleUnit == nullptr || key == 0 || !unit->Alive())
                    continue;
                standing.insert(key);
                // The lookup inserts an empty reference for a new key, so a new unit and one whose
                // badge was destroyed elsewhere both get a badge made below.
                Engine::ObjectRef<UnitViewBadge>& slot = (*m_Badges)[key];
                if (slot.Get() == nullptr)
                {
                    UnitViewBadge* made = Engine::Instantiate(BadgePrefab.Get(), Owner());
                    slot = Engine::ObjectRef<UnitViewBadge>(made);
                }
                UnitViewBadge* badge = slot.Get();
                badge->Owner()->SetActive(true);
                // The unit's position is asked for relative to this panel, since the badge is its
                // child and is placed in local coordinates.
                const Engine::Vector3 at = CombatScreen::GetEntityPosition(unit->MonoObject(), Owner()->GetTransform());
                badge->Owner()->GetTransform()->SetLocalPosition({at.x + Offset.x, at.y + Offset.y, 0.0f});
                if (auto* count = badge->StackCount.Get())
                    count->SetText(battleUnit->View.StackCount);
                if (auto* fill = badge->HealthFill.Get())
                    fill->SetFillAmount(battleUnit->View.HealthFill);
                if (PlayerColors)
                    if (auto* plate = badge->Plate.Get())
                        plate->SetColor(PlayerColors->GetColor(unit->PlayerNumber()));
            }
        // Views of units that fell or of a battle that is over go.
        for (auto it = m_Badges->begin(); it != m_Badges->end();)
        {
            if (standing.count(it->first) != 0)
            {
                ++it;
                continue;
            }
            if (UnitViewBadge* badge = it->second.Get())
                Engine::Destroy(badge->Owner());
            // Erasing invalidates the iterator, so the loop goes on from the one that erase
            // returns.
            it = m_Badges->erase(it);
        }
    }
} // namespace Scripts::UI::CombatScreen
