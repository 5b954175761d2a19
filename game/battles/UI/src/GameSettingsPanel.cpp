/*
 * Drives the auto-fight toggle and the speed button of the combat settings panel. Setup shows or
 * hides the two controls by what the game state enables, while OnStart passes the starting values
 * to the same Change methods that handle later changes.
 */
#include "game/UI/CombatScreen/GameSettingsPanel.h"

#include "game/UI/UISetExtensions.h"

#include <string>

namespace Scripts::UI::CombatScreen
{
    void GameSettingsPanel::Setup(const Scripts::Runtime::Boothstrap::IZelvanGameState& state)
    {
        if (auto* toggle = AutoFightTogle.Get())
            toggle->Owner()->SetActive(state.AutoFightEnabled());
        if (auto* button = SpeedupButton.Get())
            button->SetActive(state.FightSpeedupEnabled());
    }

    void GameSettingsPanel::OnStart(uint8_t speed, bool autoFight)
    {
        ChangeSpeed(speed);
        ChangeAutoFight(autoFight);
    }

    void GameSettingsPanel::ChangeSpeed(uint8_t speed)
    {
        // A speed of 2 reads "2x". Label and icon are updated independently, so either may be
        // unassigned.
        if (auto* label = SpeedButtonLabel.Get())
            label->SetText(std::to_string(static_cast<int>(speed)) + "x");
        if (auto* icon = SpeedButtonIcon.Get(); icon != nullptr && SpeedButtonIconGraphics != nullptr)
            icon->SetSprite(SpeedButtonIconGraphics->GetGraphic(speed));
    }

    void GameSettingsPanel::ChangeAutoFight(bool value)
    {
        UISetExtensions::Set(AutoFightTogle.Get(), value, true);
    }
} // namespace Scripts::UI::CombatScreen
