#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "game/Prefabs/ConcreteCardPrefab.h"

#include <type_traits>

namespace Scripts::UI::Prefabs
{
    // One slot of a row that holds one card view: it can be locked, filled and emptied, and
    // reports clicks and changes with itself as sender and its card view as argument.
    // T is the card view, C the card kept in the slot. Concrete slots draw the card
    // (FillCard).
    template <typename T, typename C> class CardSlot : public Engine::Component
    {
        static_assert(std::is_base_of_v<ConcreteCardPrefab, T>, "a slot holds a collection card view");

    public:
        using Notification = Engine::Event<CardSlot*, T*>;

        // Set only by the slots panel.
        bool Locked = false;
        bool Filled = false;

        Notification OnSlotClick;
        Notification OnEmptySlotClick;
        // Through FillSlot only.
        Notification OnSlotFilled;
        // A filled slot emptied through EmptySlot.
        Notification OnEmptied;

        Engine::ObjectRef<Engine::UI::Image> LockedBackground;
        // Optional: shows the value at which a locked slot opens.
        Engine::ObjectRef<Engine::UI::Text> LockedText;
        Engine::ObjectRef<T> CardFill;

        int Index() const { return m_Index; }
        void SetIndex(int index) { m_Index = index; }

        // Makes the slot's card view from the template, stretched over the slot and hidden.
        virtual void Initialize(T* cardTemplate)
        {
            T* view = Engine::Instantiate(cardTemplate, Owner());
            CardFill = Engine::ObjectRef<T>(view);
            if (view == nullptr)
                return;
            Engine::SceneObject* object = view->Owner();
            if (auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform()))
            {
                rect->SetAnchorMin({0, 0});
                rect->SetAnchorMax({1, 1});
                rect->SetSizeDelta({0, 0});
                rect->SetAnchoredPosition({0, 0});
            }
            object->GetTransform()->SetLocalScale(Engine::Vector3::One());
            object->SetActive(false);
            view->OnUnitClick.Add(ClickHandler());
        }

        // Bound to the slot's own control.
        void OnEmptyClick() { OnEmptySlotClick.Invoke(this, CardFill.Get()); }

        void CardFillClick(ConcreteCardPrefab* sender, ConcreteCardPrefab* clicked)
        {
            (void)sender;
            (void)clicked;
            OnSlotClick.Invoke(this, CardFill.Get());
        }

        virtual void FillSlot(C filled)
        {
            SetCard(std::move(filled));
            OnSlotFilled.Invoke(this, CardFill.Get());
        }

        // Fills the slot without telling anyone (restoring a saved army).
        void SetCard(C filled)
        {
            FillCard(filled);
            card = std::move(filled);
            if (T* view = CardFill.Get())
                view->Owner()->SetActive(true);
            Filled = true;
        }

        // Draws the card into the card view.
        virtual void FillCard(const C& filled) { (void)filled; }

        // The card last put in, also after the slot was emptied.
        const C& FilledCard() const { return card; }

        // Raises nothing and keeps the card.
        void Clear()
        {
            Filled = false;
            if (T* view = CardFill.Get())
                view->Owner()->SetActive(false);
        }

        void EmptySlot()
        {
            if (!Filled)
                return;
            Clear();
            OnEmptied.Invoke(this, CardFill.Get());
        }

        C card{};

    protected:
        CardSlot() = default;
        CardSlot(const CardSlot&) = default;

        void OnDestroy() override
        {
            if (T* view = CardFill.Get())
                view->OnUnitClick.Remove(ClickHandler());
        }

    private:
        Engine::Delegate<void(ConcreteCardPrefab*, ConcreteCardPrefab*)> ClickHandler()
        {
            return {this, &CardSlot::CardFillClick};
        }

        int m_Index = 0;
    };
} // namespace Scripts::UI::Prefabs
