/*
 * Binds a row to a component taken from a holder object. On each re-bind Reload records the index,
 * asks GetItem for the T at that index and stores it through SetUpItem, and Item reads it back.
 * Awake looks the holder up early, but GetItem repeats the lookup.
 */
#pragma once

#include "framework/Scrolling/Infinity/InfinityBaseItem.h"
#include "framework/Scrolling/Infinity/ScrolerObjectSetup.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

namespace Korvel::Framework::Scrolling::Infinity
{
    // A row that takes its item from a data holder beside the list.
    template <typename T> class InfinityBaseItemGeneric : public InfinityBaseItem
    {
    public:
        Engine::ObjectRef<Engine::SceneObject> m_ScrolerObjectSetup;

        virtual void SetupObjectPool()
        {
            if (Engine::SceneObject* holder = m_ScrolerObjectSetup.Get())
                m_SetupObject = holder->GetComponent<ScrolerObjectSetup<T>>();
        }
        virtual void SetUpItem(T* item) { m_item = item; }
        // Because the lookup runs on each call, a holder assigned after Awake is still found. An
        // index outside the holder's list gives null, which Reload then stores.
        virtual T* GetItem(int index)
        {
            SetupObjectPool();
            return m_SetupObject.Get() != nullptr ? m_SetupObject->GetObject(index) : nullptr;
        }
        void Reload(InfinityScrollView* infinity, int _index) override
        {
            InfinityBaseItem::Reload(infinity, _index);
            SetUpItem(GetItem(_index));
        }
        T* Item() const { return m_item.Get(); }

    protected:
        void Awake() override { SetupObjectPool(); }

        Engine::ObjectRef<ScrolerObjectSetup<T>> m_SetupObject;
        Engine::ObjectRef<T> m_item;
    };
} // namespace Korvel::Framework::Scrolling::Infinity
