#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <memory>
#include <optional>
#include <vector>

namespace Korvel::Framework::Components
{
    // A button that also swaps the sprites of extra images while it is pressed, and gives
    // them back their own sprites when it is highlighted or normal again.
    class MultiImageButton : public Engine::Behaviour<MultiImageButton, Engine::UI::Button>
    {
    public:
        std::vector<Engine::ObjectRef<Engine::UI::Image>> _AditionalGraphics;
        // One per image, shown while pressed.
        std::vector<std::shared_ptr<Engine::Render::Sprite>> _PressedSwitchSprites;

    protected:
        void DoStateTransition(Engine::UI::SelectionState state) override;

    private:
        std::vector<std::shared_ptr<Engine::Render::Sprite>> _baseSprites;
        bool m_firstSwitch = true;
        // The button re-applies its state every frame; the images change only on a change.
        std::optional<Engine::UI::SelectionState> m_LastState;
    };
} // namespace Korvel::Framework::Components
