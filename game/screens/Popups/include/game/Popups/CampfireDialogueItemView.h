#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Localization/LocalizedTermId.h"

#include <string>

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Screens::Popups
{
    // One row of the campfire's list: a chapter, a dialogue of the open chapter, or the way back
    // to the chapters. A tap raises OnClick with the row's key.
    class CampfireDialogueItemView : public Engine::Behaviour<CampfireDialogueItemView>
    {
    public:
        // The key of the row that leads back to the chapters.
        static constexpr const char* BackKey = "__back__";

        // Designer fields; the back icon may be absent.
        Engine::ObjectRef<Engine::UI::Button> m_Button;
        Engine::ObjectRef<Engine::UI::Text> m_NameText;
        Engine::ObjectRef<Engine::SceneObject> m_NewIndicator;
        Engine::ObjectRef<Engine::SceneObject> m_BackIcon;
        Korvel::Framework::Localization::LocalizedTermId m_BackText;

        const std::string& SegmentKey() const { return m_SegmentKey; }
        Engine::Event<std::string>& OnClick() { return *m_OnClick; }

        // A dialogue's row, titled with its name.
        void Setup(std::string segmentKey, std::string displayName);
        // A chapter's row: its key is its translated title.
        void SetupAsSegment(std::string segmentName, bool hasUnseen);
        void SetupAsBack();
        // The new marker shows exactly while the row's dialogue is unseen.
        void SetSeen(bool seen);

        void OnDestroy() override;

    private:
        void HandleClick();
        void BindButton();
        void SetName(const std::string& text);
        void ShowBackIcon(bool shown);

        std::string m_SegmentKey;
        Engine::Transient<Engine::Event<std::string>> m_OnClick;
    };
} // namespace Scripts::Runtime::Screens::Popups
