#pragma once

#include "framework/Components/FlexibleUI/ButtonType.h"
#include "framework/Components/FlexibleUI/FlexibleUIButtonSkin.h"

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"

#include <memory>

namespace Korvel::Framework::Components::FlexibleUI::Widgets
{
    // Restyles itself from the skin data every frame, but only inside the designers'
    // editor: the game keeps whatever the designers saved.
    class FlexibleUI : public Engine::Behaviour<FlexibleUI>
    {
    public:
        // The game never runs inside the editor.
        static constexpr bool RunningInEditor = false;

        std::shared_ptr<Assets::FlexibleUIData> SkinData;

        virtual void OnSkinUI() {}

    protected:
        void Update() override
        {
            if (RunningInEditor)
                OnSkinUI();
        }
    };

    class FlexibleUIButton final : public Engine::Behaviour<FlexibleUIButton, FlexibleUI>
    {
    public:
        ButtonType m_ButtonType = ButtonType::Default;
        // Keep the button's own colour.
        bool OwerideColor = false;

        void OnSkinUI() override;
    };
} // namespace Korvel::Framework::Components::FlexibleUI::Widgets
