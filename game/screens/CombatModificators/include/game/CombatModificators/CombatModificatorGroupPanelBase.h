#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "game/Combat/ICombatModification.h"
#include "game/CombatModificators/GroupingParent.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::UI::CombatModificators
{
    namespace detail
    {
        // A panel without parents cannot place its views; the designer is told.
        void ReportNoParents(const std::string& panelName);
    } // namespace detail

    // Places one view (P) per group of modifiers under the parent chosen by the group's key
    // (T): the first parent whose key matches, else the first parent.
    template <typename T, typename P> class CombatModificatorGroupPanelBase : public Engine::Component
    {
    public:
        using ICombatModification = External_Assets::HexCombat::Scripts::Core::ICombatModification;
        using ModificationList = std::vector<std::shared_ptr<ICombatModification>>;

        struct Group
        {
            T Key;
            // Groups without a list or with an empty one are skipped.
            std::shared_ptr<const ModificationList> Modifications;
        };

        Engine::ObjectRef<P> Prefab;
        // At least one is needed.
        std::vector<GroupingParent> Parents;

        void Setup(const std::vector<Group>& groups)
        {
            Clear();
            bool reported = false;
            for (const Group& group : groups)
            {
                if (group.Modifications == nullptr || group.Modifications->empty())
                    continue;
                if (Parents.empty())
                {
                    if (!reported)
                        detail::ReportNoParents(Owner() != nullptr ? Owner()->Name() : std::string());
                    reported = true;
                    continue;
                }
                Engine::SceneObject* parent = ParentFor(GetGroupingKey(group.Key));
                if (parent == nullptr)
                    continue;
                P* view = Engine::Instantiate(Prefab.Get(), parent);
                if (view == nullptr)
                    continue;
                SetupPrefab(view, group);
                m_Instances->push_back(Engine::ObjectRef<P>(view));
            }
        }

        // Destroys the views made before.
        void Clear()
        {
            for (auto& instance : *m_Instances)
                if (P* view = instance.Get())
                    Engine::Destroy(view->Owner());
            m_Instances->clear();
        }

        const std::vector<Engine::ObjectRef<P>>& Instances() const { return *m_Instances; }

    protected:
        CombatModificatorGroupPanelBase() = default;
        CombatModificatorGroupPanelBase(const CombatModificatorGroupPanelBase&) = default;

        virtual void SetupPrefab(P* view, const Group& group) = 0;
        virtual std::string GetGroupingKey(const T& key) const = 0;

    private:
        Engine::SceneObject* ParentFor(const std::string& key) const
        {
            for (const GroupingParent& entry : Parents)
                if (entry.Key == key)
                    return entry.Parent.Get();
            return Parents.front().Parent.Get();
        }

        Engine::Transient<std::vector<Engine::ObjectRef<P>>> m_Instances;
    };
} // namespace Scripts::UI::CombatModificators
