#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Player/PlayerSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Runtime::Player
{
    // The player's own choices and the application-level actions of the settings popup.
    class IPlayerSettingsService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IPlayerSettingsService, Korvel::Framework::Core::IService);

        virtual Engine::Event<>& OnLanguageChanged() = 0;
        virtual PlayerSettings& Settings() = 0;
        // Each stores the switch and applies it; saved with the next save.
        virtual void MuteMusic(bool mute) = 0;
        virtual void MuteSound(bool mute) = 0;
        // Stores the speed and saves.
        virtual void SetGameSpeed(uint8_t speed) = 0;
        // Stores the cap and applies the frame rate at once; saved with the next save.
        virtual void SetFpsCap(bool capped) = 0;
        // Stores the agreement and saves.
        virtual void SetGDPRAgree(bool agree) = 0;
        virtual void QuitApplication() = 0;
        // Deletes the saved maps and every saved key but the identity, then restarts; runs on
        // without being waited for.
        virtual void ClearPlayerProfile() = 0;
        // The clean-up scene, then a fresh start-up scene.
        virtual void RestartGame() = 0;
        virtual std::vector<std::string> GetSupportedLanguages() const = 0;
        virtual std::string GetCurrentLanguage() const = 0;
        // A language the localisation has becomes current and OnLanguageChanged is raised;
        // any other changes nothing.
        virtual void ChangeLanguage(const std::string& language) = 0;
    };
} // namespace Scripts::Runtime::Player
