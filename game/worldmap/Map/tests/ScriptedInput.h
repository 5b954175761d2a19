/*
 * Lets a test stand in for the pointer: the test raises one of the public events, and code that
 * subscribed through the matching IInputService accessor gets it, because the accessor returns a
 * reference to that same member. Both axes and the mouse position stay at zero; OverUI is the one
 * answer a test can change.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "game/Input/IInputService.h"

namespace MapTests
{
    // Gestures raised by the test instead of a pointer device.
    class ScriptedInput final : public Scripts::Runtime::Input::IInputService
    {
    public:
        ENGINE_DECLARE_BASES(ScriptedInput, Scripts::Runtime::Input::IInputService);

        float Horizontal() const override { return 0; }
        float Vertical() const override { return 0; }
        Engine::Vector3 MousePosition() const override { return {}; }
        bool IsPointerOverUI() const override { return OverUI; }
        Engine::Event<Scripts::Runtime::Input::PointerData>& OnClick() override { return Click; }
        Engine::Event<Scripts::Runtime::Input::PointerData>& OnBeginDrag() override { return Begin; }
        Engine::Event<Engine::Vector3, Engine::Vector3>& OnDrag() override { return Drag; }
        Engine::Event<Scripts::Runtime::Input::PointerData>& OnDragFinished() override { return Finished; }
        // Ignored, so gestures raised by a test still reach their subscribers after code has asked
        // for suppression.
        void SetSuppressed(bool) override {}

        bool OverUI = false;
        Engine::Event<Scripts::Runtime::Input::PointerData> Click;
        Engine::Event<Scripts::Runtime::Input::PointerData> Begin;
        Engine::Event<Engine::Vector3, Engine::Vector3> Drag;
        Engine::Event<Scripts::Runtime::Input::PointerData> Finished;
    };
} // namespace MapTests
