#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "game/ChestSlots/IRepository.h"
#include "game/ChestSlots/ITimedSlotSystem.h"

#include <cstdint>
#include <optional>

namespace Scripts::Runtime::ChestSlots
{
    // One slot of a timed slot system on screen. Its owner refreshes it (the chest bar every
    // frame); the refresh picks the hook for the slot's situation. It never changes the slot
    // system: a click is only reported by index.
    template <typename T> class MonoSlotPrefabBase : public Engine::Component
    {
    public:
        // Designer field: shows the held object's graphic.
        Engine::ObjectRef<Engine::UI::Image> FillImage;

        Engine::Event<int32_t>& OnSlotClick() { return *m_OnSlotClick; }
        int32_t Index() const { return *m_Index; }
        // -1 while nothing is shown.
        int32_t FilledObjectId() const { return m_FilledObjectId->value_or(-1); }

        void Setup(int32_t index, ITimedSlotSystem* slotSystem, const IRepository<T>* repository)
        {
            *m_Index = index;
            *m_SlotSystem = slotSystem;
            *m_FillObjectRepository = repository;
            RefreshSlot();
        }

        // Bound to the slot's button.
        void OnClick() { m_OnSlotClick->Invoke(*m_Index); }

        virtual void RefreshSlot()
        {
            ITimedSlotSystem& slots = **m_SlotSystem;
            const int32_t index = *m_Index;
            if (!slots.IsSlotFilled(index))
            {
                OnEmpty();
                *m_FilledObjectId = std::nullopt;
                return;
            }
            OnFill();
            // A newly arrived object, or the first refresh of a filled slot.
            if (const int32_t id = slots.GetFilledObjectId(index); id != FilledObjectId())
                SetFilledObject(id);
            if (slots.CanProcessSlot(index))
                ReadyForProcessing();
            else if (slots.CanOpenSlot(index))
                ReadyForOpen();
            else if (slots.IsSlotProcessing(index))
                UpdateProcessing(*slots.GetSlotProcessing(index));
            else
                OnLocked();
        }

    protected:
        virtual void OnLocked() {}
        virtual void UpdateProcessing(const ProcessingTime& remainingProcessingTime) { (void)remainingProcessingTime; }
        virtual void ReadyForOpen() {}
        virtual void ReadyForProcessing() {}
        virtual void OnFill()
        {
            if (Engine::UI::Image* image = FillImage.Get())
                image->Owner()->SetActive(true);
        }
        virtual void OnEmpty()
        {
            if (Engine::UI::Image* image = FillImage.Get())
                image->Owner()->SetActive(false);
        }
        virtual void SetFilledObject(int32_t filledObject)
        {
            *m_FilledObjectId = filledObject;
            const T* held = *m_FillObjectRepository != nullptr ? (*m_FillObjectRepository)->Get(filledObject) : nullptr;
            if (Engine::UI::Image* image = FillImage.Get())
                image->SetSprite(held != nullptr ? held->Graphic() : nullptr);
        }

        ITimedSlotSystem* SlotSystem() const { return *m_SlotSystem; }

    private:
        Engine::Transient<Engine::Event<int32_t>> m_OnSlotClick;
        Engine::Transient<int32_t> m_Index;
        // None (shown as -1) after a copy too.
        Engine::Transient<std::optional<int32_t>> m_FilledObjectId;
        Engine::Transient<ITimedSlotSystem*> m_SlotSystem;
        Engine::Transient<const IRepository<T>*> m_FillObjectRepository;
    };
} // namespace Scripts::Runtime::ChestSlots
