/*
 * Reports what a tooltip would show as a line of text instead of opening a window.
 */
#include "game/Screens/ITooltipService.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/BoothstrapCore/StandIns.h"

namespace Scripts::Runtime::Screens
{
    void TooltipServiceStandIn::Show(const std::string& text, Engine::Transform* origin, bool centerX,
                                     bool useLightVersion)
    {
        // A missing origin or owner reads as "nothing": "Hi" with centring gives: would show "Hi"
        // beside nothing, centred.
        const std::string at = origin != nullptr && origin->Owner() != nullptr ? origin->Owner()->Name() : "nothing";
        Scripts::Runtime::Boothstrap::StandIns::Say(
            "ITooltipService", "would show \"" + text + "\" beside " + at + (centerX ? ", centred" : "") +
                                   (useLightVersion ? ", light" : ""));
    }
} // namespace Scripts::Runtime::Screens
