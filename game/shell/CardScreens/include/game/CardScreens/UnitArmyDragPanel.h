#pragma once

#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/ScrollView.h"
#include "framework/Components/DragHandler.h"
#include "game/CardScreens/UnitArmyCardPrefab.h"
#include "game/Prefabs/HeroArmyCardSlot.h"

namespace Scripts::Runtime::CardScreens
{
    using Scripts::UI::Prefabs::HeroArmyCardSlot;

    struct CardDragFinished
    {
        UnitArmyCardPrefab* Card = nullptr;
        // Null when the card was dropped outside every slot.
        HeroArmyCardSlot* Slot = nullptr;
    };

    // Carries the raised unit card with the pointer; what a drop means is the army tab's.
    class UnitArmyDragPanel
        : public Engine::Behaviour<UnitArmyDragPanel,
                                   Korvel::Framework::Components::DragHandler<UnitArmyCardPrefab, HeroArmyCardSlot>>
    {
    public:
        static constexpr float ScrollBackSeconds = 0.3f;

        // The list the card is lifted from: it stops scrolling during a drag.
        Engine::ObjectRef<Engine::UI::ScrollView> BlockingScroller;

        Engine::Event<UnitArmyDragPanel*, UnitArmyCardPrefab*> OnDragStartedEvent;
        Engine::Event<UnitArmyDragPanel*, const CardDragFinished&> OnDragFinishedEvent;

    protected:
        void OnDragStarted(UnitArmyCardPrefab* source, Engine::Input::PointerEvent& eventData) override;
        void OnDragging(UnitArmyCardPrefab* source, Engine::Input::PointerEvent& eventData) override;
        void OnSucesfullDragFinished(UnitArmyCardPrefab* source, HeroArmyCardSlot* destination,
                                     Engine::Input::PointerEvent& eventData) override;
        void OnUnSucesfullDragFinished(UnitArmyCardPrefab* source, Engine::Input::PointerEvent& eventData) override;

    private:
        void Finish(UnitArmyCardPrefab* source, HeroArmyCardSlot* slot);
    };
} // namespace Scripts::Runtime::CardScreens
