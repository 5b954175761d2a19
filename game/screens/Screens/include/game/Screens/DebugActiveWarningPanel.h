#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Scripts::Runtime::Screens
{
    // A warning that debug tools are on, kept on a screen for development builds; it hides itself
    // as soon as it is created, so a player never sees it.
    class DebugActiveWarningPanel : public Engine::Behaviour<DebugActiveWarningPanel>
    {
    public:
        void Awake() override { Owner()->SetActive(false); }
    };
} // namespace Scripts::Runtime::Screens
