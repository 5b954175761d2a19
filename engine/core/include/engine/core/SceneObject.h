#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine
{
    class Scene;
    class Transform;

    namespace detail
    {
        class CloneSession;
    }

    // An object in a scene: a name, an own active flag, a parent and ordered
    // children, and components in the order they were added.
    //
    // "Active in hierarchy" is the own flag of the object and of every ancestor, in a
    // scene that has been activated. Templates (CreateTemplate) live outside the loaded
    // scenes and are never active in the hierarchy, so their hooks never run; their
    // copies (Instantiate) keep the template's own flags.
    class SceneObject final : public Object
    {
    public:
        // A new active root object in the current world's active scene.
        static SceneObject* Create(std::string name = "New Object");
        // A new active object appended as the last child of `parent` (a root when null).
        static SceneObject* Create(std::string name, SceneObject* parent);
        // A new active root object in the given scene.
        static SceneObject* Create(std::string name, Scene& scene);
        // A new root object among the templates of the current world.
        static SceneObject* CreateTemplate(std::string name);

        ~SceneObject() override;

        bool ActiveSelf() const { return m_ActiveSelf; }
        bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
        // Changes the own flag; the enable or disable hooks cascade over the hierarchy
        // (pre-order) when "active in hierarchy" changes.
        void SetActive(bool active);

        int Layer() const { return m_Layer; }
        void SetLayer(int layer) { m_Layer = layer; }
        const std::string& Tag() const { return m_Tag; }
        void SetTag(std::string tag) { m_Tag = std::move(tag); }
        bool CompareTag(std::string_view tag) const { return m_Tag == tag; }

        // The object's transform (its first component; never null).
        Transform* GetTransform() const { return m_Transform; }

        Scene* GetScene() const { return m_Scene; }
        bool IsTemplate() const;

        SceneObject* Parent() const { return m_Parent; }
        SceneObject* Root();
        // Moves the object under `parent` (appended last), or to the roots of its scene
        // when null. Moving an object under its own descendant is refused.
        void SetParent(SceneObject* parent);
        bool IsChildOf(const SceneObject* ancestor) const;

        size_t ChildCount() const { return m_Children.size(); }
        SceneObject* GetChild(size_t index) const;
        std::vector<SceneObject*> Children() const;
        // The first direct child with that name, or a path of names separated by '/'.
        SceneObject* Find(std::string_view path) const;

        // The position among the siblings (roots of the scene for a root object).
        int SiblingIndex() const;
        void SetSiblingIndex(int index);
        void SetAsFirstSibling() { SetSiblingIndex(0); }
        void SetAsLastSibling();

        // Constructs the component with the given arguments and attaches it; Awake and
        // OnEnable run at once when the object is active in the hierarchy. Null (and
        // nothing attached) on a destroyed object. A Transform subclass takes the place of
        // the object's transform, keeping its local values.
        template <typename T, typename... Args> T* AddComponent(Args&&... args)
        {
            static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component class");
            if (IsDestroyed())
            {
                IgnoredOnDestroyed("AddComponent");
                return nullptr;
            }
            auto component = std::make_shared<T>(std::forward<Args>(args)...);
            T* raw = component.get();
            if constexpr (std::is_base_of_v<Transform, T>)
                ReplaceTransform(std::move(component));
            else
                Attach(std::move(component));
            return raw;
        }

        size_t ComponentCount() const { return m_Components.size(); }
        Component* GetComponentAt(size_t index) const;
        std::vector<Component*> AllComponents() const;

        // The first component that is a T, in the order they were added.
        template <typename T> T* GetComponent() const
        {
            for (const auto& component : m_Components)
                if (auto* found = dynamic_cast<T*>(component.get()))
                    return found;
            return nullptr;
        }

        template <typename T> std::vector<T*> GetComponents() const
        {
            std::vector<T*> found;
            CollectOwn(found);
            return found;
        }

        // Depth-first pre-order, this object first; inactive objects are skipped (with
        // their children) unless includeInactive.
        template <typename T> T* GetComponentInChildren(bool includeInactive = false) const
        {
            if (!includeInactive && !m_ActiveInHierarchy)
                return nullptr;
            if (auto* own = GetComponent<T>())
                return own;
            for (const auto& child : m_Children)
                if (auto* found = child->GetComponentInChildren<T>(includeInactive))
                    return found;
            return nullptr;
        }

        template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
        {
            std::vector<T*> found;
            CollectInChildren(found, includeInactive);
            return found;
        }

        // This object first, then up the parents; inactive objects are skipped unless
        // includeInactive.
        template <typename T> T* GetComponentInParent(bool includeInactive = false) const
        {
            for (const SceneObject* at = this; at != nullptr; at = at->m_Parent)
                if (includeInactive || at->m_ActiveInHierarchy)
                    if (auto* found = at->GetComponent<T>())
                        return found;
            return nullptr;
        }

        template <typename T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const
        {
            std::vector<T*> found;
            for (const SceneObject* at = this; at != nullptr; at = at->m_Parent)
                if (includeInactive || at->m_ActiveInHierarchy)
                    at->CollectOwn(found);
            return found;
        }

    private:
        friend class World;
        friend class Scene;
        friend class Component;
        friend SceneObject* Instantiate(const SceneObject* original, SceneObject* parent, bool keepWorldPosition);

        struct Token
        {
        };

    public:
        SceneObject(Token, std::string name);
        SceneObject(Token, const SceneObject& original);

    private:
        static void IgnoredOnDestroyed(const char* what);
        static std::shared_ptr<SceneObject> Make(std::string name);
        void Attach(std::shared_ptr<Component> component);
        void ReplaceTransform(std::shared_ptr<Transform> transform);
        static std::shared_ptr<SceneObject> CopyTree(const SceneObject& original, detail::CloneSession& session);

        template <typename T> void CollectOwn(std::vector<T*>& found) const
        {
            for (const auto& component : m_Components)
                if (auto* match = dynamic_cast<T*>(component.get()))
                    found.push_back(match);
        }

        template <typename T> void CollectInChildren(std::vector<T*>& found, bool includeInactive) const
        {
            if (!includeInactive && !m_ActiveInHierarchy)
                return;
            CollectOwn(found);
            for (const auto& child : m_Children)
                child->CollectInChildren(found, includeInactive);
        }

        std::vector<std::shared_ptr<SceneObject>>& SiblingList();

        bool m_ActiveSelf = true;
        bool m_ActiveInHierarchy = false;
        int m_Layer = 0;
        std::string m_Tag = "Untagged";
        Transform* m_Transform = nullptr;
        SceneObject* m_Parent = nullptr;
        Scene* m_Scene = nullptr;
        std::vector<std::shared_ptr<SceneObject>> m_Children;
        std::vector<std::shared_ptr<Component>> m_Components;
    };

    // Copies the object with its components and children under `parent` (a root of
    // the active scene when null). Every ObjectRef inside the copy that pointed into
    // the original's hierarchy is re-pointed to the matching copy; Transient members
    // start empty. The copy keeps the names, tags, active flags and local transform
    // values (or, with keepWorldPosition, the original's world position and rotation);
    // when it lands active, its Awake and OnEnable hooks run before this returns.
    SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr,
                             bool keepWorldPosition = false);

    namespace detail
    {
        Component* FindCopiedComponent(const SceneObject* original, const SceneObject* copy,
                                       const Component* component);
    }

    // Copies the component's object and returns the copy's matching component.
    template <typename T>
    T* Instantiate(const T* original, SceneObject* parent = nullptr, bool keepWorldPosition = false)
    {
        static_assert(std::is_base_of_v<Component, T>, "Instantiate copies scene objects or components");
        if (original == nullptr || original->Owner() == nullptr)
            return nullptr;
        SceneObject* copy = Instantiate(original->Owner(), parent, keepWorldPosition);
        return static_cast<T*>(detail::FindCopiedComponent(original->Owner(), copy, original));
    }

    template <typename T> T* Component::GetComponent() const
    {
        return m_Owner != nullptr ? m_Owner->GetComponent<T>() : nullptr;
    }

    template <typename T> std::vector<T*> Component::GetComponents() const
    {
        return m_Owner != nullptr ? m_Owner->GetComponents<T>() : std::vector<T*>{};
    }

    template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const
    {
        return m_Owner != nullptr ? m_Owner->GetComponentInChildren<T>(includeInactive) : nullptr;
    }

    template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
    {
        return m_Owner != nullptr ? m_Owner->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
    }

    template <typename T> T* Component::GetComponentInParent(bool includeInactive) const
    {
        return m_Owner != nullptr ? m_Owner->GetComponentInParent<T>(includeInactive) : nullptr;
    }

    template <typename T> std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const
    {
        return m_Owner != nullptr ? m_Owner->GetComponentsInParent<T>(includeInactive) : std::vector<T*>{};
    }
} // namespace Engine

// The transform every scene object has; complete for whoever uses GetTransform().
#include "engine/core/Transform.h"
