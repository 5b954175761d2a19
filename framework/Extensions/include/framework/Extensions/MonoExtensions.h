#pragma once

#include "framework/Extensions/Errors.h"
#include "framework/Extensions/ObjectExtensions.h"

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Framework::Core::Extensions::MonoExtensions
{
    // Sets the object's own active flag only when it exists, is live and is not already so.
    void Activate(Engine::SceneObject* item);
    void Deactivate(Engine::SceneObject* item);

    // Activate (deactivate) the object of every direct child; the transform's own object
    // is not changed.
    void EnableChildern(Engine::Transform* transform);
    void DisableChildern(Engine::Transform* transform);

    // A routine that waits `delay` seconds of scaled game time and then calls the delegate.
    Engine::Routine ExecuteAfterTime(std::function<void()> theDelegate, float delay);

    // Starts ExecuteAfterTime on the component. The action never runs inside this call, and
    // never when the routine is stopped first.
    Engine::RoutineHandle Execute(Engine::Component* component, std::function<void()> action, float delay = 0.0f);

    // The first direct child whose tag is exactly childTag; null for a missing parent or
    // an empty tag.
    Engine::Transform* FindChildByTag(const Engine::Transform* theParent, std::string_view childTag);

    // The two objects' names compared by the current culture's collation.
    int CompareGameObjects(const Engine::SceneObject* a, const Engine::SceneObject* b);

    // Every active object with the tag, sorted by name.
    std::vector<Engine::SceneObject*> FindGameObjectsOfTag(const Engine::Component* component, std::string_view tag);

    // The objects of every active T in the loaded scenes (once per component), sorted by name.
    template <typename T>
    std::vector<Engine::SceneObject*> FindGameObjectsWithComponent(const Engine::Component* component)
    {
        (void)component;
        std::vector<Engine::SceneObject*> objects;
        if (auto* world = Engine::World::Current())
            for (T* found : world->FindObjectsOfType<T>())
                objects.push_back(found->Owner());
        std::stable_sort(objects.begin(), objects.end(),
                         [](const Engine::SceneObject* a, const Engine::SceneObject* b)
                         { return CompareGameObjects(a, b) < 0; });
        return objects;
    }

    // Among the T in the object and below (active objects only), the first on an object
    // named exactly `name`.
    template <typename T> T* GetComponentInChildrenByName(const Engine::SceneObject* gameObject, std::string_view name)
    {
        if (gameObject == nullptr)
            throw NullReferenceError();
        for (T* found : gameObject->GetComponentsInChildren<T>(false))
            if (found->Owner() != nullptr && found->Owner()->Name() == name)
                return found;
        return nullptr;
    }

    template <typename T> bool TryGetComponentInChildren(const Engine::Component* component, T*& found)
    {
        if (component == nullptr)
            throw NullReferenceError();
        found = component->GetComponentInChildren<T>(false);
        return found != nullptr;
    }

    template <typename T>
    bool TryGetComponentInChildren(const Engine::SceneObject* gameObject, T*& found, bool includeInactive = true)
    {
        if (gameObject == nullptr)
            throw NullReferenceError();
        found = gameObject->GetComponentInChildren<T>(includeInactive);
        return found != nullptr;
    }

    // The components truncated toward zero.
    inline int32_t X(Engine::Vector2 vector)
    {
        return Engine::MathCs::TruncToInt(vector.x);
    }
    inline int32_t Y(Engine::Vector2 vector)
    {
        return Engine::MathCs::TruncToInt(vector.y);
    }

    // vector.x <= value <= vector.y.
    inline bool InRange(Engine::Vector2 vector, float value)
    {
        return vector.x <= value && value <= vector.y;
    }

    // Changes the pivot without moving the rectangle.
    void SetPivot(Engine::UI::LayoutRect* rectTransform, Engine::Vector2 pivot);

    // The anchored position for `to` that places it over `from`.
    Engine::Vector2 SwitchToRectTransform(const Engine::UI::LayoutRect* from, const Engine::UI::LayoutRect* to,
                                          bool centerX = false);

    // Anchors (0, 0)-(1, 1), no size delta, no anchored position.
    void SetFillParent(Engine::UI::LayoutRect* rectTransform);

    // Anchors, size delta and anchored position of `other`.
    void CopyFrom(Engine::UI::LayoutRect* rectTransform, const Engine::UI::LayoutRect* other);

    // Local scale, current size (as the size delta), anchored position and pivot of `other`.
    void CopySize(Engine::UI::LayoutRect* rectTransform, const Engine::UI::LayoutRect* other);

    // Sprite, image type, fill amount, fill method, preserve-aspect flag and colour of `other`.
    void CopyFrom(Engine::UI::Image* image, const Engine::UI::Image* other);
} // namespace Korvel::Framework::Core::Extensions::MonoExtensions
