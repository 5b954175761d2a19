#pragma once

#include "engine/core/Event.h"
#include "game/Player/IPlayerSettingsService.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Testing
{
    // The player's settings kept in memory, in English with no other language; the game speeds
    // set and the requests to quit and restart are written down, the other changes are ignored.
    class FakePlayerSettings final : public Scripts::Runtime::Player::IPlayerSettingsService
    {
    public:
        ENGINE_DECLARE_BASES(FakePlayerSettings, IPlayerSettingsService);

        Scripts::Runtime::Player::PlayerSettings Saved;
        std::vector<int> SpeedsSaved;
        int Quits = 0;
        int Restarts = 0;

        Engine::Event<>& OnLanguageChanged() override { return m_Language; }
        Scripts::Runtime::Player::PlayerSettings& Settings() override { return Saved; }
        void MuteMusic(bool) override {}
        void MuteSound(bool) override {}
        void SetGameSpeed(uint8_t speed) override
        {
            Saved.GameSettings.GameSpeed = speed;
            SpeedsSaved.push_back(speed);
        }
        void SetFpsCap(bool) override {}
        void SetGDPRAgree(bool) override {}
        void QuitApplication() override { ++Quits; }
        void ClearPlayerProfile() override {}
        void RestartGame() override { ++Restarts; }
        std::vector<std::string> GetSupportedLanguages() const override { return {}; }
        std::string GetCurrentLanguage() const override { return "English"; }
        void ChangeLanguage(const std::string&) override {}

    private:
        Engine::Event<> m_Language;
    };
} // namespace Scripts::Testing
