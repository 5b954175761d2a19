#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "framework/Components/DragHandler.h"
#include "game/CardWidgets/UnitSlot.h"
#include "game/SetupScreen/PlayerUnitsSetupPanel.h"

namespace Scripts::UI::SetupScreen
{
    using Scripts::Runtime::Screens::UnitSlot;

    // Drags an entry of the unit list onto a side: a picture of the unit follows the pointer
    // and a drop on a side's panel adds a stack of one creature there.
    class UnitSetupDragHandler
        : public Engine::Behaviour<UnitSetupDragHandler,
                                   Korvel::Framework::Components::DragHandler<UnitSlot, PlayerUnitsSetupPanel>>
    {
    public:
        // The picture following the pointer while a drag is on.
        Engine::UI::Image* DraggedPicture() const { return _unitTodrag.Get(); }

    protected:
        void OnDragStarted(UnitSlot* source, Engine::Input::PointerEvent& eventData) override;
        void OnDragging(UnitSlot* source, Engine::Input::PointerEvent& eventData) override;
        void OnSucesfullDragFinished(UnitSlot* source, PlayerUnitsSetupPanel* destination,
                                     Engine::Input::PointerEvent& eventData) override;
        void OnUnSucesfullDragFinished(UnitSlot* source, Engine::Input::PointerEvent& eventData) override;
        void OnDisable() override;

    private:
        void Follow(const Engine::Input::PointerEvent& eventData);
        void DropPicture();

        Engine::ObjectRef<Engine::UI::Image> _unitTodrag;
    };
} // namespace Scripts::UI::SetupScreen
