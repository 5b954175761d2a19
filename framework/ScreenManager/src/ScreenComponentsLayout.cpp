/*
 * Fills a view with its dynamic components. For each one, a copy of the placeholder becomes a slot
 * under the view and a copy of the prefab goes into that slot. Components that lack either part
 * are skipped.
 */
#include "framework/ScreenManager/ScreenComponentsLayout.h"

#include "engine/core/Transform.h"
#include "engine/ui/LayoutRect.h"
#include "framework/ScreenManager/ScreenView.h"

namespace Korvel::Framework::ScreenManager
{
    std::string ScreenComponent::Name() const
    {
        auto* prefab = ComponentPrefab.Get();
        return prefab != nullptr ? prefab->Name() : std::string();
    }

    void ScreenComponent::Instantiate(IScreenManager* manager, ScreenView* view)
    {
        (void)manager;
        auto* placeHolder = PlaceHolder.Get();
        auto* prefab = ComponentPrefab.Get();
        if (placeHolder == nullptr || prefab == nullptr)
            return;
        auto* slot = Engine::Instantiate(placeHolder, view->Owner());
        slot->SetName(placeHolder->Name());
        if (Sibling == SiblingIndex::First)
            slot->SetAsFirstSibling();
        else
            slot->SetAsLastSibling();

        // Copied while off, so the instance stays inactive until it is placed and the listeners
        // below have set it up.
        prefab->SetActive(false);
        auto* instance = Engine::Instantiate(prefab, slot);
        _instance = instance;
        instance->GetTransform()->SetLocalScale({1, 1, 1});
        instance->GetTransform()->SetLocalPosition({0, 0, 0});
        if (auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(instance->GetTransform());
            rect != nullptr && InheritParentDimensions)
        {
            // Anchors at opposite corners with no size difference make the instance fill its slot.
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetSizeDelta({0, 0});
        }
        OnScreenComponentInitialised.Invoke(this, instance);
        instance->SetActive(true);
        prefab->SetActive(true);
    }

    void ScreenComponentsLayout::InitializeComponents(IScreenManager* manager, ScreenView* view)
    {
        // List order matters for siblings: if A and then B both ask for First, B ends up before A.
        for (auto& component : m_DynamicComponents)
            component.Instantiate(manager, view);
    }
} // namespace Korvel::Framework::ScreenManager
