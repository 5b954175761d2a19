#pragma once

#include "engine/core/Event.h"
#include "game/Player/IPlayerSettingsService.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Testing
{
    // The player's settings kept in memory, in English unless the test lists other languages; the
    // switches are stored, the game speeds set, the language changes and the requests to quit,
    // restart and clear the profile are written down.
    class FakePlayerSettings final : public Scripts::Runtime::Player::IPlayerSettingsService
    {
    public:
        ENGINE_DECLARE_BASES(FakePlayerSettings, IPlayerSettingsService);

        Scripts::Runtime::Player::PlayerSettings Saved;
        std::vector<int> SpeedsSaved;
        int Quits = 0;
        int Restarts = 0;
        int Clears = 0;
        std::vector<std::string> Languages;
        std::string Language = "English";
        std::vector<std::string> LanguagesChanged;

        Engine::Event<>& OnLanguageChanged() override { return m_Language; }
        Scripts::Runtime::Player::PlayerSettings& Settings() override { return Saved; }
        void MuteMusic(bool mute) override { Saved.MusicOff = mute; }
        void MuteSound(bool mute) override { Saved.SoundOff = mute; }
        void SetGameSpeed(uint8_t speed) override
        {
            Saved.GameSettings.GameSpeed = speed;
            SpeedsSaved.push_back(speed);
        }
        void SetFpsCap(bool capped) override { Saved.CappedMode = capped; }
        void SetGDPRAgree(bool agree) override { Saved.GDPRAggreed = agree; }
        void QuitApplication() override { ++Quits; }
        void ClearPlayerProfile() override { ++Clears; }
        void RestartGame() override { ++Restarts; }
        std::vector<std::string> GetSupportedLanguages() const override { return Languages; }
        std::string GetCurrentLanguage() const override { return Language; }
        void ChangeLanguage(const std::string& language) override
        {
            Language = language;
            LanguagesChanged.push_back(language);
        }

    private:
        Engine::Event<> m_Language;
    };
} // namespace Scripts::Testing
