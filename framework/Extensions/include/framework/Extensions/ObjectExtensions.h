#pragma once

#include "framework/Extensions/Errors.h"

#include "engine/core/Object.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Korvel::Framework::Core::Extensions::ObjectExtensions
{
    // True for null, and for an engine object that has been destroyed.
    template <typename T> bool IsNullOrDestroyed(const T* value)
    {
        if (value == nullptr)
            return true;
        if constexpr (std::is_base_of_v<Engine::Object, T>)
            return value->IsDestroyed();
        else if constexpr (std::is_polymorphic_v<T>)
        {
            // An interface that an engine object implements.
            const auto* object = dynamic_cast<const Engine::Object*>(value);
            return object != nullptr && object->IsDestroyed();
        }
        else
            return false;
    }

    template <typename T> bool IsNullOrDestroyed(const std::shared_ptr<T>& value)
    {
        return IsNullOrDestroyed(value.get());
    }

    template <typename T> bool IsNullOrDestroyed(const Engine::ObjectRef<T>& value)
    {
        return IsNullOrDestroyed(value.Get());
    }

    inline bool IsNullOrDestroyed(std::nullptr_t)
    {
        return true;
    }

    // The value, or null when it is null or destroyed.
    template <typename T> T* SafeObject(T* value)
    {
        return IsNullOrDestroyed(value) ? nullptr : value;
    }

    // Hands the object to the deferred destroy unless it is null or destroyed already.
    inline void DestroySave(Engine::Object* value)
    {
        if (!IsNullOrDestroyed(value))
            Engine::Destroy(value);
    }

    namespace detail
    {
        template <typename T> struct Unwrap
        {
            using Type = T;
        };
        template <typename T> struct Unwrap<std::optional<T>>
        {
            using Type = typename Unwrap<T>::Type;
        };
    } // namespace detail

    // Whether the persistence layer stores a value of this type as plain text: the
    // built-in numbers, truth values and characters, enumerations and strings, also
    // inside an optional. Dates, time spans and every structure or class are not.
    template <typename T> constexpr bool IsSimple()
    {
        using U = std::remove_cv_t<typename detail::Unwrap<std::remove_cv_t<T>>::Type>;
        return std::is_arithmetic_v<U> || std::is_enum_v<U> || std::is_same_v<U, std::string>;
    }

    // Values and strings: the numbers, enumerations, strings, and every plain value type
    // (dates, time spans, small structures: anything trivially copyable that is not a
    // pointer). Classes that own resources are not.
    template <typename T> constexpr bool IsSimpleType()
    {
        using U = std::remove_cv_t<T>;
        return std::is_same_v<U, std::string> ||
               (std::is_trivially_copyable_v<U> && !std::is_pointer_v<U> && !std::is_member_pointer_v<U>);
    }

    // The T components of the object and below (depth-first; inactive objects only with
    // includeInactive), then the object's own first live T once more.
    template <typename T>
    std::vector<T*> GetComponentsWithChildren(const Engine::SceneObject* gameObject, bool includeInactive = false)
    {
        if (gameObject == nullptr)
            throw NullReferenceError();
        std::vector<T*> found = gameObject->GetComponentsInChildren<T>(includeInactive);
        if (T* own = gameObject->GetComponent<T>(); !IsNullOrDestroyed(own))
            found.push_back(own);
        return found;
    }

    // From the topmost ancestor: its own T components, those in it and below, those in it
    // and above (its own again), and its own once more. Duplicates are kept.
    template <typename T>
    std::vector<T*> GetComponentsInHierarchy(const Engine::SceneObject* gameObject, bool includeInactive = false)
    {
        if (gameObject == nullptr)
            throw NullReferenceError();
        const Engine::SceneObject* root = gameObject;
        while (root->Parent() != nullptr)
            root = root->Parent();
        std::vector<T*> found = root->GetComponents<T>();
        const auto below = root->GetComponentsInChildren<T>(includeInactive);
        const auto above = root->GetComponentsInParent<T>(includeInactive);
        const auto own = root->GetComponents<T>();
        found.insert(found.end(), below.begin(), below.end());
        found.insert(found.end(), above.begin(), above.end());
        found.insert(found.end(), own.begin(), own.end());
        return found;
    }

    // A deep copy, made by the type's copy constructor.
    template <typename T> T DeepClone(const T& obj)
    {
        return T(obj);
    }

    template <typename T> std::unique_ptr<T> DeepClone(const T* obj)
    {
        return obj == nullptr ? nullptr : std::make_unique<T>(*obj);
    }
} // namespace Korvel::Framework::Core::Extensions::ObjectExtensions
