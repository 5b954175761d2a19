/*
 * Builds, links, searches and copies the tree of scene objects. A parent owns its children and a
 * scene owns its roots through shared pointers, while the links back to parent, scene and owner
 * are raw. Changes to the tree or to the active flag end by telling the world to refresh
 * activation, after the links are in place. Instantiate copies a whole tree inside a clone
 * session, places it in a scene and only then activates it.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/CopiedTransforms.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

namespace Engine
{
    namespace
    {
        World& RequireWorld()
        {
            World* world = World::Current();
            if (world == nullptr)
                throw std::logic_error("There is no current world to create objects in.");
            return *world;
        }

        // Falls back to making a scene when none is active, so creating an object without naming a
        // scene still has a place to put it.
        Scene& DefaultScene(World& world)
        {
            if (Scene* active = world.ActiveScene())
                return *active;
            return *world.CreateScene("Scene");
        }

        // Null means no placement step is installed, and Instantiate then skips PlaceCopiedTree.
        detail::PlaceCopiedTransform g_PlaceCopiedTransform = nullptr;

        // The copy has the original's shape (CopyTree), so the two trees are walked side by side.
        void PlaceCopiedTree(const SceneObject& original, SceneObject& copy)
        {
            g_PlaceCopiedTransform(*original.GetTransform(), *copy.GetTransform());
            const size_t count = std::min(original.ChildCount(), copy.ChildCount());
            for (size_t i = 0; i < count; ++i)
                PlaceCopiedTree(*original.GetChild(i), *copy.GetChild(i));
        }

    } // namespace

    void SceneObject::IgnoredOnDestroyed(const char* what)
    {
        Diagnostics::Write(Diagnostics::Level::Debug, std::string(what) + " on a destroyed object is ignored.");
    }

    SceneObject::SceneObject(Token, std::string name) : Object(std::move(name)) {}

    SceneObject::SceneObject(Token, const SceneObject& original)
        : Object(original), m_ActiveSelf(original.m_ActiveSelf), m_Layer(original.m_Layer), m_Tag(original.m_Tag)
    {
    }

    SceneObject::~SceneObject() = default;

    // Each object is born with a Transform as its first component. The component list owns it and
    // m_Transform is only a shortcut to it. The result has no parent or scene yet, so the caller
    // must link it.
    std::shared_ptr<SceneObject> SceneObject::Make(std::string name)
    {
        auto object = std::make_shared<SceneObject>(Token{}, std::move(name));
        auto transform = std::make_shared<Transform>();
        transform->m_Owner = object.get();
        object->m_Transform = transform.get();
        object->m_Components.push_back(std::move(transform));
        return object;
    }

    void SceneObject::ReplaceTransform(std::shared_ptr<Transform> transform)
    {
        Transform* old = m_Transform;
        // The local placement is carried over while the old transform still exists.
        transform->SetLocalPosition(old->LocalPosition());
        transform->SetLocalRotation(old->LocalRotation());
        transform->SetLocalScale(old->LocalScale());
        transform->m_Owner = this;
        Transform* raw = transform.get();
        // The object points at the new transform before the old one is destroyed, so m_Transform
        // does not refer to a dead component during that call.
        m_Transform = raw;
        m_Components.insert(m_Components.begin(), std::move(transform));
        if (m_Scene != nullptr)
        {
            m_Scene->GetWorld()->DestroyImmediate(old);
            m_Scene->GetWorld()->SyncComponent(raw);
        }
    }

    SceneObject* SceneObject::Create(std::string name)
    {
        return Create(std::move(name), DefaultScene(RequireWorld()));
    }

    SceneObject* SceneObject::Create(std::string name, SceneObject* parent)
    {
        // A parent that cannot take children does not make creation fail: the object becomes a
        // root in the default scene instead.
        if (parent == nullptr || parent->IsDestroyed() || parent->m_Scene == nullptr)
        {
            if (parent != nullptr)
                IgnoredOnDestroyed("Creating a child");
            return Create(std::move(name));
        }
        auto object = Make(std::move(name));
        // The raw pointer is taken before the move below empties the shared one; from then on the
        // parent's list keeps the object alive.
        SceneObject* raw = object.get();
        raw->m_Parent = parent;
        raw->m_Scene = parent->m_Scene;
        parent->m_Children.push_back(std::move(object));
        parent->m_Scene->GetWorld()->RefreshActivation(raw);
        return raw;
    }

    SceneObject* SceneObject::Create(std::string name, Scene& scene)
    {
        auto object = Make(std::move(name));
        SceneObject* raw = object.get();
        raw->m_Scene = &scene;
        scene.m_Roots.push_back(std::move(object));
        scene.GetWorld()->RefreshActivation(raw);
        return raw;
    }

    // A template is an ordinary object that lives in the world's template scene, and IsTemplate
    // recognises it by the kind of that scene.
    SceneObject* SceneObject::CreateTemplate(std::string name)
    {
        return Create(std::move(name), *RequireWorld().TemplateScene());
    }

    bool SceneObject::IsTemplate() const
    {
        return m_Scene != nullptr && m_Scene->GetKind() == Scene::Kind::Templates;
    }

    void SceneObject::SetActive(bool active)
    {
        if (IsDestroyed())
            return IgnoredOnDestroyed("SetActive");
        if (m_ActiveSelf == active)
            return;
        // The object's own flag is kept even without a scene; the world is told only when there is
        // one.
        m_ActiveSelf = active;
        if (m_Scene != nullptr)
            m_Scene->GetWorld()->RefreshActivation(this);
    }

    SceneObject* SceneObject::Root()
    {
        SceneObject* at = this;
        while (at->m_Parent != nullptr)
            at = at->m_Parent;
        return at;
    }

    // Looks at ancestors of any depth but not at the object itself, which is why SetParent tests
    // for itself separately.
    bool SceneObject::IsChildOf(const SceneObject* ancestor) const
    {
        for (const SceneObject* at = m_Parent; at != nullptr; at = at->m_Parent)
            if (at == ancestor)
                return true;
        return false;
    }

    // The object must have a parent or a scene, or this dereferences null. The choice depends on
    // m_Parent, so a caller that changes the parent must fetch the old list first.
    std::vector<std::shared_ptr<SceneObject>>& SceneObject::SiblingList()
    {
        return m_Parent != nullptr ? m_Parent->m_Children : m_Scene->m_Roots;
    }

    void SceneObject::SetParent(SceneObject* parent)
    {
        if (IsDestroyed())
            return IgnoredOnDestroyed("SetParent");
        // Setting the current parent again leaves the sibling order as it is.
        if (parent == m_Parent || m_Scene == nullptr)
            return;
        // Putting an object under its own descendant would close a loop, and walks up the parents
        // such as Root would not end.
        if (parent != nullptr && (parent == this || parent->IsChildOf(this)))
        {
            Diagnostics::Write(Diagnostics::Level::Warning,
                               "Cannot move '" + Name() + "' under itself or one of its children.");
            return;
        }
        if (parent != nullptr && (parent->IsDestroyed() || parent->m_Scene == nullptr))
            return IgnoredOnDestroyed("SetParent to a parent that");

        auto& siblings = SiblingList();
        auto found = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
        // This copy keeps the object alive between leaving the old list and joining the new one.
        // The search relies on the object being listed where its links say it is.
        std::shared_ptr<SceneObject> self = *found;
        siblings.erase(found);

        m_Parent = parent;
        // A null parent makes the object a root of the scene it is already in, while a real parent
        // brings its own scene along. Either way it joins as the last sibling.
        Scene* scene = parent != nullptr ? parent->m_Scene : m_Scene;
        if (parent != nullptr)
            parent->m_Children.push_back(self);
        else
            scene->m_Roots.push_back(self);
        // The scene is settled first, so the refresh works on the object's final place in the
        // tree.
        World::MoveToScene(this, scene);
        scene->GetWorld()->RefreshActivation(this);
    }

    SceneObject* SceneObject::GetChild(size_t index) const
    {
        return index < m_Children.size() ? m_Children[index].get() : nullptr;
    }

    std::vector<SceneObject*> SceneObject::Children() const
    {
        std::vector<SceneObject*> children;
        children.reserve(m_Children.size());
        for (const auto& child : m_Children)
            children.push_back(child.get());
        return children;
    }

    // Follows child names separated by slashes: "a/b" finds child a, then its child b. At each
    // level the first child with the name is taken, with no return to a later namesake if the rest
    // fails. An empty path gives null, and a trailing slash has no effect.
    SceneObject* SceneObject::Find(std::string_view path) const
    {
        const SceneObject* at = this;
        while (!path.empty())
        {
            const size_t slash = path.find('/');
            const std::string_view name = path.substr(0, slash);
            // Without a slash the rest becomes empty, which ends the loop after this name.
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
            const SceneObject* next = nullptr;
            for (const auto& child : at->m_Children)
                if (child->Name() == name)
                {
                    next = child.get();
                    break;
                }
            if (next == nullptr)
                return nullptr;
            at = next;
        }
        return at == this ? nullptr : const_cast<SceneObject*>(at);
    }

    int SceneObject::SiblingIndex() const
    {
        // SiblingList needs a parent or a scene, so a detached object answers 0 here.
        if (m_Scene == nullptr && m_Parent == nullptr)
            return 0;
        const auto& siblings = const_cast<SceneObject*>(this)->SiblingList();
        for (size_t i = 0; i < siblings.size(); ++i)
            if (siblings[i].get() == this)
                return static_cast<int>(i);
        return 0;
    }

    void SceneObject::SetSiblingIndex(int index)
    {
        if (IsDestroyed() || (m_Scene == nullptr && m_Parent == nullptr))
            return;
        auto& siblings = SiblingList();
        const int current = SiblingIndex();
        const int last = static_cast<int>(siblings.size()) - 1;
        // Out-of-range indexes are pulled to the nearest end: with four siblings, -5 becomes 0 and
        // 9 becomes 3.
        const int target = std::clamp(index, 0, last);
        if (target == current)
            return;
        // The index counts places after the removal. Moving A to 2 in A, B, C, D first leaves B,
        // C, D and then gives B, C, A, D. The copied pointer keeps the object alive in between.
        auto self = siblings[static_cast<size_t>(current)];
        siblings.erase(siblings.begin() + current);
        siblings.insert(siblings.begin() + target, std::move(self));
    }

    void SceneObject::SetAsLastSibling()
    {
        if (m_Scene == nullptr && m_Parent == nullptr)
            return;
        SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1);
    }

    Component* SceneObject::GetComponentAt(size_t index) const
    {
        return index < m_Components.size() ? m_Components[index].get() : nullptr;
    }

    std::vector<Component*> SceneObject::AllComponents() const
    {
        // Returns a snapshot, so adding components while walking it does not disturb the loop. The
        // pointers own nothing.
        std::vector<Component*> all;
        all.reserve(m_Components.size());
        for (const auto& component : m_Components)
            all.push_back(component.get());
        return all;
    }

    void SceneObject::Attach(std::shared_ptr<Component> component)
    {
        Component* raw = component.get();
        // The owner is set before the sync because the world receives the component alone and has
        // to reach its object through it.
        raw->m_Owner = this;
        m_Components.push_back(std::move(component));
        if (m_Scene != nullptr)
            m_Scene->GetWorld()->SyncComponent(raw);
    }

    // Copies the object, its components and its children recursively, in the original order. Each
    // pair is entered in the session so that references can later be turned towards the copies.
    // The new tree has no scene, and its top has no parent; the caller supplies both.
    std::shared_ptr<SceneObject> SceneObject::CopyTree(const SceneObject& original, detail::CloneSession& session)
    {
        auto copy = std::make_shared<SceneObject>(Token{}, original);
        session.Map(&original, copy.get());
        for (const auto& component : original.m_Components)
        {
            auto cloned = component->Clone();
            session.Map(component.get(), cloned.get());
            cloned->m_Owner = copy.get();
            // The transform is recognised by identity, so the copy's shortcut leads to its own
            // clone.
            if (component.get() == original.m_Transform)
                copy->m_Transform = static_cast<Transform*>(cloned.get());
            copy->m_Components.push_back(std::move(cloned));
        }
        for (const auto& child : original.m_Children)
        {
            auto childCopy = CopyTree(*child, session);
            childCopy->m_Parent = copy.get();
            copy->m_Children.push_back(std::move(childCopy));
        }
        return copy;
    }

    SceneObject* Instantiate(const SceneObject* original, SceneObject* parent, bool keepWorldPosition)
    {
        if (original == nullptr || original->IsDestroyed())
        {
            Diagnostics::Write(Diagnostics::Level::Error, "The object you want to instantiate is null or destroyed.");
            return nullptr;
        }
        // The original's world is preferred over the current one, so a copy stays in the same
        // world.
        World* world = original->m_Scene != nullptr ? original->m_Scene->GetWorld() : &RequireWorld();
        // An unusable parent is treated as none, and the copy becomes a root.
        if (parent != nullptr && (parent->IsDestroyed() || parent->m_Scene == nullptr))
            parent = nullptr;

        std::shared_ptr<SceneObject> copy;
        {
            // Finish runs once the whole tree exists, because a reference may point to an object
            // copied later than its holder. It also runs before the copy enters a scene, so
            // activation meets references that are already re-pointed.
            detail::CloneSession session;
            copy = SceneObject::CopyTree(*original, session);
            session.Finish();
        }

        SceneObject* raw = copy.get();
        Scene* scene = nullptr;
        if (parent != nullptr)
        {
            raw->m_Parent = parent;
            scene = parent->m_Scene;
            parent->m_Children.push_back(std::move(copy));
        }
        else
        {
            // Without a parent the copy goes to the active scene, not to the original's, so a
            // copied template need not land among the templates.
            scene = &DefaultScene(*world);
            scene->m_Roots.push_back(std::move(copy));
        }
        World::MoveToScene(raw, scene);
        if (g_PlaceCopiedTransform != nullptr)
            PlaceCopiedTree(*original, *raw);
        // This comes after parenting and after the placement step, so it has the last word on
        // position and rotation. Scale is not adjusted.
        if (keepWorldPosition)
        {
            raw->m_Transform->SetRotation(original->m_Transform->Rotation());
            raw->m_Transform->SetPosition(original->m_Transform->Position());
        }
        // Activation comes last, when links, scene and placement are final.
        world->RefreshActivation(raw);
        return raw;
    }

    namespace detail
    {
        void SetCopiedTransformPlacement(PlaceCopiedTransform place)
        {
            g_PlaceCopiedTransform = place;
        }

        namespace
        {
            // Searches depth first and leaves in path the child indexes leading to the target. The
            // second child of the first child gives 0, 1; a failed search leaves path as it was.
            bool PathTo(const SceneObject* from, const SceneObject* target, std::vector<size_t>& path)
            {
                if (from == target)
                    return true;
                for (size_t i = 0; i < from->ChildCount(); ++i)
                {
                    path.push_back(i);
                    if (PathTo(from->GetChild(i), target, path))
                        return true;
                    path.pop_back();
                }
                return false;
            }
        } // namespace

        // Finds the counterpart by position, not by name or type, so it needs both trees to keep
        // the shape they had when copied. A component whose owner lies outside the original tree
        // gives null.
        Component* FindCopiedComponent(const SceneObject* original, const SceneObject* copy, const Component* component)
        {
            if (original == nullptr || copy == nullptr || component == nullptr)
                return nullptr;
            std::vector<size_t> path;
            if (!PathTo(original, component->Owner(), path))
                return nullptr;
            const SceneObject* at = copy;
            // The indexes found in the original are replayed in the copy; a missing child ends the
            // search with null.
            for (size_t index : path)
                if ((at = at->GetChild(index)) == nullptr)
                    return nullptr;
            const SceneObject* owner = component->Owner();
            // The same slot in the copied object holds the counterpart, since CopyTree keeps the
            // component order.
            for (size_t i = 0; i < owner->ComponentCount(); ++i)
                if (owner->GetComponentAt(i) == component)
                    return at->GetComponentAt(i);
            return nullptr;
        }
    } // namespace detail
} // namespace Engine
