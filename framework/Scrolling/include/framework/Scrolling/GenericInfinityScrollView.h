/*
 * Feeds rows from a copied vector of data through a typed component on each row. Setup stores the
 * data and gives its size to the base list; when a row is re-bound, ReloadScrollItem casts it to P
 * and ReloadItemData hands over the element. The instantiation event collects the P components and
 * lets a subclass prepare each one, which is why Awake subscribes to it and OnDestroy
 * unsubscribes.
 */
#pragma once

#include "framework/Scrolling/Infinity/DynamicInfinityScrollItem.h"
#include "framework/Scrolling/Infinity/InfinityScrollView.h"

#include "engine/core/TypeInfo.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Korvel::Framework::Scrolling
{
    // An infinite list bound to a list of data; each row's P component is handed its item.
    template <typename T, typename P>
    requires std::is_base_of_v<Infinity::DynamicInfinityScrollItem<T>, P>
    class GenericInfinityScrollView : public Infinity::InfinityScrollView
    {
    public:
        std::vector<T> ScrollSourceItems;
        Engine::Transient<std::vector<P*>> m_Instances;

        GenericInfinityScrollView() { setupOnAwake = false; }

        virtual void Setup(const std::vector<T>& objects)
        {
            // Stored before the base set-up so that a row bound during it already reads the new
            // list and not the old one.
            ScrollSourceItems = objects;
            InfinityScrollView::Setup(static_cast<int>(objects.size()));
        }
        using InfinityScrollView::Setup;

        void OnValidate() override
        {
            setupOnAwake = false;
            InfinityScrollView::OnValidate();
            // Either the details or their template may be unset while a list is being edited; that
            // is let pass, and only a template without P throws.
            Engine::SceneObject* reference =
                m_ScrollItemDetails.Get() != nullptr ? m_ScrollItemDetails->ItemReference.Get() : nullptr;
            if (reference != nullptr && reference->GetComponent<P>() == nullptr)
                throw std::invalid_argument("Infinity scroller setup " + Owner()->Name() +
                                            " is wrong, please setup correct prefab as reference with script " +
                                            Engine::TypeInfo::Of<P>().Name() + " as component");
        }

        virtual void ScrollItemInstantiated(Infinity::InfinityScrollView* sender, Engine::SceneObject* row)
        {
            (void)sender;
            P* p = row->GetComponent<P>();
            if (p == nullptr)
                throw std::invalid_argument("Infinity scroller setup " + Owner()->Name() + " is wrong");
            m_Instances->push_back(p);
            OnPrefabInstantiated(p);
        }

        virtual void OnPrefabInstantiated(P* item) { (void)item; }

        void ReloadScrollItem(int indexReload, Infinity::InfinityBaseItem* baseItem) override
        {
            InfinityScrollView::ReloadScrollItem(indexReload, baseItem);
            if (P* p = dynamic_cast<P*>(baseItem))
                ReloadItemData(indexReload, p);
        }

        virtual void ReloadItemData(int indexReload, P* item)
        {
            // An index outside the data hands the row nothing new; with 3 items, 0 to 2 are
            // delivered and -1 or 3 are ignored.
            if (indexReload >= 0 && indexReload < static_cast<int>(ScrollSourceItems.size()))
                item->ReloadData(ScrollSourceItems[static_cast<size_t>(indexReload)]);
        }

    protected:
        void Awake() override
        {
            // Subscribed ahead of the base Awake so that a row created there would also be
            // recorded.
            OnScrollItemInstantiated->Add({this, &GenericInfinityScrollView::ScrollItemInstantiated});
            InfinityScrollView::Awake();
        }

        void OnDestroy() override
        {
            OnScrollItemInstantiated->Remove({this, &GenericInfinityScrollView::ScrollItemInstantiated});
            InfinityScrollView::OnDestroy();
        }
    };
} // namespace Korvel::Framework::Scrolling
