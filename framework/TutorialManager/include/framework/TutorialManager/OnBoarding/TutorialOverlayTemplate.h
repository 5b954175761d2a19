#pragma once

#include "engine/core/SceneObject.h"
#include "framework/CoreSettings/ScreenSettings.h"
#include "framework/TutorialManager/OnBoarding/TutorialHint.h"

#include <functional>
#include <memory>
#include <string>

namespace Korvel::Framework::TutorialManager::OnBoarding
{
    // The overlay's own canvas sorts above the screens' canvas and its popups (0), under the
    // tooltips (50), the loading screen and the error popup.
    inline constexpr int TutorialOverlaySortingOrder = 40;

    // Builds an overlay template: a canvas of its own over the whole screen holding the focus
    // view (which lets no tap through its hole: the steps press what the player tapped), the
    // hint, the click guide and the next and previous buttons, all hidden. `buildHint` puts the
    // hint's component on the object it is given; without it a plain text hint is used.
    Engine::SceneObject* BuildTutorialOverlayTemplate(
        const std::string& name, std::shared_ptr<Core::Settings::ScreenSettings> screenSettings,
        const std::function<TutorialHint*(Engine::SceneObject& hintObject)>& buildHint = nullptr);
} // namespace Korvel::Framework::TutorialManager::OnBoarding
