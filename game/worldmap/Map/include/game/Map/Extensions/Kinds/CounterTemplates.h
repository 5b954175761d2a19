#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

namespace Scripts::Runtime::Map::MapExtensions
{
    // The shipped counter rule's looks: the torch count on the map screen, the pre-fight
    // overlay that says whether the crypt's chill is on the battle or held off, the torch's
    // warmth over the chill's rows as they fold away, and the chill's frost over the map.
    struct CounterTemplates
    {
        static constexpr const char* TorchCounterAddress = "ui/map/TorchCounter";
        static constexpr const char* TorchPreFightOverlayAddress = "ui/map/TorchPreFightOverlay";
        static constexpr const char* TorchCounterOverlayAddress = "ui/map/TorchCounterOverlay";
        static constexpr const char* CryptChillScreenOverlayAddress = "ui/map/CryptChillScreenOverlay";

        static void Register();
    };

    // Shows one of two looks, for the overlay's rule-on and countered events.
    class CounterRuleLook : public Engine::Behaviour<CounterRuleLook>
    {
    public:
        void ShowOn() { Show(true); }
        void ShowOff() { Show(false); }

        Engine::ObjectRef<Engine::SceneObject> On;
        Engine::ObjectRef<Engine::SceneObject> Off;

    private:
        void Show(bool on)
        {
            if (On)
                On->SetActive(on);
            if (Off)
                Off->SetActive(!on);
        }
    };
} // namespace Scripts::Runtime::Map::MapExtensions
