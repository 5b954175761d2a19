#pragma once

#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Firebase/ProfileScreenData.h"

#include <string>

namespace Scripts::Runtime::Firebase
{
    // What switching cloud profiles needs of the game above the cloud save: the profile choice
    // popup, the notice of a newer copy, and the restart. The screens register one; without it a
    // choice cannot be asked and nothing is loaded.
    class ICloudProfileHost : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ICloudProfileHost, Korvel::Framework::Core::IService);

        // Whether there is a screen stack to show popups on.
        virtual bool CanShowPopups() const = 0;
        // The profile choice popup on top of the stack; completes when it has closed.
        // std::logic_error without a screen stack.
        virtual Engine::Task<> ShowProfileChoice(ProfileScreenData data) = 0;
        // The game's message popup of type Ok on top of the stack; completes when it has closed.
        // std::logic_error without a screen stack.
        virtual Engine::Task<> ShowNotice(std::string caption, std::string description) = 0;
        // The clean-up scene, then a fresh start-up scene.
        virtual void RestartGame() = 0;
    };
} // namespace Scripts::Runtime::Firebase
