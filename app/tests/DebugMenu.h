#pragma once

#include "game/DebugConsole/RecordingDebugService.h"
#include "game/DebugService/DebugServiceInstaller.h"

#include <cstdint>
#include <memory>

namespace AppTests
{
    // A debug menu that records, registered in place of the inert one by the games started while
    // it lives, with a few entries of the kinds the debug screen shows: a label, a row of
    // buttons, and a button with its value.
    struct RecordingDebugMenu
    {
        using Menu = Scripts::Runtime::DebugService::RecordingDebugService;

        RecordingDebugMenu()
        {
            Scripts::Runtime::DebugService::DebugServiceInstaller::SetServiceFactory(
                [this]
                {
                    Service = std::make_shared<Menu>();
                    Fill(*Service);
                    return Service;
                });
        }
        ~RecordingDebugMenu() { Scripts::Runtime::DebugService::DebugServiceInstaller::SetServiceFactory({}); }
        RecordingDebugMenu(const RecordingDebugMenu&) = delete;
        RecordingDebugMenu& operator=(const RecordingDebugMenu&) = delete;

        void Fill(Menu& menu)
        {
            using Scripts::Runtime::DebugService::DynamicArgument;
            menu.RegisterLabel("Currencies", "Balances of the player");
            menu.RegisterGenericKey("Currencies", "Refill", Engine::Delegate<void()>([this] { ++Pressed; }));
            menu.RegisterGenericKey<int32_t>("Currencies", "Add gold",
                                             Engine::Delegate<void(int32_t)>([this](int32_t gold) { Gold += gold; }),
                                             50, DynamicArgument::First);
            menu.RegisterGenericKey("Currencies", "Empty", Engine::Delegate<void()>([this] { ++Pressed; }));
            menu.RegisterGenericKey("Map", "Reveal", Engine::Delegate<void()>([this] { ++Pressed; }));
        }

        std::shared_ptr<Menu> Service;
        int Pressed = 0;
        int32_t Gold = 0;
    };
} // namespace AppTests
