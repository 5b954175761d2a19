#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/BoothstrapCore/IZelvanGameState.h"
#include "game/Combat/Grid/IdBasedAssets.h"

#include <cstdint>
#include <memory>

namespace Scripts::UI::CombatScreen
{
    // The battle speed button and the auto-fight toggle. What pressing them does is bound
    // by the designer to the combat screen; this panel only shows the state.
    class GameSettingsPanel : public Engine::Behaviour<GameSettingsPanel>
    {
    public:
        Engine::ObjectRef<Engine::UI::Toggle> AutoFightTogle;
        Engine::ObjectRef<Engine::SceneObject> SpeedupButton;
        Engine::ObjectRef<Engine::UI::Text> SpeedButtonLabel;
        Engine::ObjectRef<Engine::UI::Image> SpeedButtonIcon;
        // One sprite per speed step.
        std::shared_ptr<const External_Assets::HexCombat::Scripts::Core::Grid::IdBasedGraphic> SpeedButtonIconGraphics;

        // Each control is shown exactly when its feature gate is open.
        void Setup(const Scripts::Runtime::Boothstrap::IZelvanGameState& state);
        void OnStart(uint8_t speed, bool autoFight);
        // The label names the step ("3x"), not the time scale it stands for.
        void ChangeSpeed(uint8_t speed);
        // With notification: whatever is bound to the toggle runs when the value changes.
        void ChangeAutoFight(bool value);
    };
} // namespace Scripts::UI::CombatScreen
