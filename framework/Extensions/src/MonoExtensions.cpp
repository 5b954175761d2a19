/*
 * Helpers for scene objects, delayed calls and UI rectangles and images. The tag search walks the
 * loaded scenes from their root objects and sorts its result through CompareGameObjects, which
 * leaves the order of names to the culture's collation. Delayed calls wrap a delegate in a routine
 * that a component runs. The rectangle and image helpers return quietly when their target is null
 * or destroyed, while SwitchToRectTransform, which only computes a position, throws for a null
 * rectangle.
 */
#include "framework/Extensions/MonoExtensions.h"

#include "Collation.h"

#include "engine/core/Scene.h"

namespace Korvel::Framework::Core::Extensions::MonoExtensions
{
    namespace
    {
        void CollectTagged(Engine::SceneObject* object, std::string_view tag, std::vector<Engine::SceneObject*>& found)
        {
            // An object inactive in the hierarchy ends the walk for its whole subtree, since
            // nothing below it can be active either.
            if (!object->ActiveInHierarchy())
                return;
            // The parent is added before its children, so the list is in depth-first order until
            // it is sorted.
            if (object->CompareTag(tag))
                found.push_back(object);
            for (Engine::SceneObject* child : object->Children())
                CollectTagged(child, tag, found);
        }

        void SortByName(std::vector<Engine::SceneObject*>& objects)
        {
            // The stable sort keeps objects with equal names in the order the walk found them.
            std::stable_sort(objects.begin(), objects.end(),
                             [](const Engine::SceneObject* a, const Engine::SceneObject* b)
                             { return CompareGameObjects(a, b) < 0; });
        }
    } // namespace

    void Activate(Engine::SceneObject* item)
    {
        // The null and destroyed test must come first, because ActiveSelf is read from the object
        // itself.
        if (!ObjectExtensions::IsNullOrDestroyed(item) && !item->ActiveSelf())
            item->SetActive(true);
    }

    void Deactivate(Engine::SceneObject* item)
    {
        if (!ObjectExtensions::IsNullOrDestroyed(item) && item->ActiveSelf())
            item->SetActive(false);
    }

    void EnableChildern(Engine::Transform* transform)
    {
        if (ObjectExtensions::IsNullOrDestroyed(transform))
            return;
        // Only the direct children's own flags are set; deeper objects keep theirs. SetActive is
        // called even on children that are already active, unlike in Activate.
        for (size_t i = 0; i < transform->ChildCount(); ++i)
            transform->GetChild(i)->Owner()->SetActive(true);
    }

    void DisableChildern(Engine::Transform* transform)
    {
        if (ObjectExtensions::IsNullOrDestroyed(transform))
            return;
        for (size_t i = 0; i < transform->ChildCount(); ++i)
            transform->GetChild(i)->Owner()->SetActive(false);
    }

    // Both parameters are taken by value, so the coroutine's frame holds its own copy of the
    // delegate during the wait. A reference could outlive the caller's object.
    Engine::Routine ExecuteAfterTime(std::function<void()> theDelegate, float delay)
    {
        co_yield Engine::Routine::WaitSeconds{static_cast<double>(delay)};
        // An empty delegate throws std::bad_function_call here, after the wait, and not when the
        // routine is created.
        theDelegate();
    }

    Engine::RoutineHandle Execute(Engine::Component* component, std::function<void()> action, float delay)
    {
        if (component == nullptr)
            throw NullReferenceError();
        // The action is moved into the routine, and a delay of 0 still passes through the wait
        // before the action is called.
        return component->StartRoutine(ExecuteAfterTime(std::move(action), delay));
    }

    Engine::Transform* FindChildByTag(const Engine::Transform* theParent, std::string_view childTag)
    {
        if (ObjectExtensions::IsNullOrDestroyed(theParent) || childTag.empty())
            return nullptr;
        // Children are tested in sibling order whether active or not, and grandchildren are not
        // searched.
        for (size_t i = 0; i < theParent->ChildCount(); ++i)
        {
            Engine::Transform* child = theParent->GetChild(i);
            if (child->Owner()->Tag() == childTag)
                return child;
        }
        return nullptr;
    }

    int CompareGameObjects(const Engine::SceneObject* a, const Engine::SceneObject* b)
    {
        if (a == nullptr || b == nullptr)
            throw NullReferenceError();
        // Only the names are compared, so two different objects with the same name give 0.
        return detail::CompareByCurrentCulture(a->Name(), b->Name());
    }

    std::vector<Engine::SceneObject*> FindGameObjectsOfTag(const Engine::Component* component, std::string_view tag)
    {
        (void)component;
        // Stays empty when there is no current world. The component plays no part in the search,
        // which covers every scene of the world.
        std::vector<Engine::SceneObject*> found;
        if (auto* world = Engine::World::Current())
            for (Engine::Scene* scene : world->Scenes())
                for (Engine::SceneObject* root : scene->GetRootObjects())
                    CollectTagged(root, tag, found);
        SortByName(found);
        return found;
    }

    void SetPivot(Engine::UI::LayoutRect* rectTransform, Engine::Vector2 pivot)
    {
        if (ObjectExtensions::IsNullOrDestroyed(rectTransform))
            return;
        // Size and old pivot are read before the change, because the shift is computed from them.
        const Engine::Vector2 size = rectTransform->GetRect().Size();
        const Engine::Vector2 old = rectTransform->Pivot();
        rectTransform->SetPivot(pivot);
        // The local position is that of the pivot, so it must move by the same share of the size.
        // For a size of 100 x 50 and a pivot going from (0, 0) to (0.5, 0.5), the shift is (50,
        // 25).
        const Engine::Vector2 shift(-size.x * (old.x - pivot.x), -size.y * (old.y - pivot.y));
        const Engine::Vector3 local = rectTransform->LocalPosition();
        rectTransform->SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
    }

    Engine::Vector2 SwitchToRectTransform(const Engine::UI::LayoutRect* from, const Engine::UI::LayoutRect* to,
                                          bool centerX)
    {
        if (from == nullptr || to == nullptr)
            throw NullReferenceError();
        const Engine::Rect fromRect = from->GetRect();
        // The distance from the rectangle's origin to its pivot. It is 0 when xMin is -width *
        // pivot.x, for instance a width of 100, a pivot of 0.25 and an xMin of -25.
        const Engine::Vector2 fromOffset(fromRect.width * from->Pivot().x + fromRect.XMin(),
                                         fromRect.height * from->Pivot().y + fromRect.YMin());
        const Engine::Vector2 screenPoint = Engine::UI::LayoutRect::WorldToScreenPoint(from->Position()) + fromOffset;

        Engine::Vector2 localPoint;
        // The screen point serves as the common space: from's position goes into it, and here it
        // comes back relative to `to`.
        to->ScreenPointToLocalPointInRectangle(screenPoint, localPoint);

        const Engine::Rect toRect = to->GetRect();
        Engine::Vector2 toOffset(toRect.width * to->Pivot().x + toRect.XMin(),
                                 toRect.height * to->Pivot().y + toRect.YMin());
        if (centerX)
        {
            // Shifts the result by from's width according to its left anchor. With a width of 200,
            // an anchor of 0 lowers the offset by 100 and so moves the result 100 to the right; an
            // anchor of 1 moves it 100 to the left, and 0.5 leaves it alone.
            const float anchorX = from->AnchorMin().x;
            if (anchorX < 0.5f)
                toOffset.x -= (0.5f - anchorX) * fromRect.width;
            else if (anchorX > 0.5f)
                toOffset.x += (anchorX - 0.5f) * fromRect.width;
        }
        return to->AnchoredPosition() + localPoint - toOffset;
    }

    void SetFillParent(Engine::UI::LayoutRect* rectTransform)
    {
        if (ObjectExtensions::IsNullOrDestroyed(rectTransform))
            return;
        rectTransform->SetAnchorMin({0.0f, 0.0f});
        rectTransform->SetAnchorMax({1.0f, 1.0f});
        // With the anchors on the parent's corners, a size delta of zero means exactly the
        // parent's size.
        rectTransform->SetSizeDelta({0.0f, 0.0f});
        rectTransform->SetAnchoredPosition({0.0f, 0.0f});
    }

    // A null or destroyed target returns before `other` is examined, so a null `other` throws only
    // when the target is usable. The pivot is not copied.
    void CopyFrom(Engine::UI::LayoutRect* rectTransform, const Engine::UI::LayoutRect* other)
    {
        if (ObjectExtensions::IsNullOrDestroyed(rectTransform))
            return;
        if (other == nullptr)
            throw NullReferenceError();
        rectTransform->SetAnchorMin(other->AnchorMin());
        rectTransform->SetAnchorMax(other->AnchorMax());
        rectTransform->SetSizeDelta(other->SizeDelta());
        rectTransform->SetAnchoredPosition(other->AnchoredPosition());
    }

    void CopySize(Engine::UI::LayoutRect* rectTransform, const Engine::UI::LayoutRect* other)
    {
        if (ObjectExtensions::IsNullOrDestroyed(rectTransform))
            return;
        if (other == nullptr)
            throw NullReferenceError();
        rectTransform->SetLocalScale(other->LocalScale());
        // Takes the measured size, because other's size delta can be 0 while it is stretched over
        // its parent, as SetFillParent leaves it. The target's anchors stay as they are.
        rectTransform->SetSizeDelta(other->GetRect().Size());
        rectTransform->SetAnchoredPosition(other->AnchoredPosition());
        rectTransform->SetPivot(other->Pivot());
    }

    // Follows the same null rules as the rectangle copies, and settings of the image beyond the
    // six below keep their values.
    void CopyFrom(Engine::UI::Image* image, const Engine::UI::Image* other)
    {
        if (ObjectExtensions::IsNullOrDestroyed(image))
            return;
        if (other == nullptr)
            throw NullReferenceError();
        image->SetSprite(other->GetSprite());
        image->SetType(other->GetType());
        image->SetFillAmount(other->FillAmount());
        image->SetFillMethod(other->GetFillMethod());
        image->SetPreserveAspect(other->PreserveAspect());
        image->SetColor(other->GetColor());
    }
} // namespace Korvel::Framework::Core::Extensions::MonoExtensions
