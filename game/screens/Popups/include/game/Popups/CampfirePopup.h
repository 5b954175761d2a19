#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Popups/CampfirePopupData.h"
#include "game/Popups/DataPopup.h"

#include <cstddef>
#include <vector>

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Campfire
{
    class ICampfireSeenService;
}

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Screens::Popups
{
    // The campfire's chapters, one row each; a row with a dialogue the player has not heard is
    // flagged new. A tap on a row reads its dialogues one after another and marks each heard.
    class CampfirePopup : public DataPopup<CampfirePopup, CampfirePopupData>, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CampfirePopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/CampfirePopup";
        static constexpr const char* NewMark = " (new)";

        // Designer fields; each may be absent on a template.
        Engine::ObjectRef<Engine::SceneObject> RowsParent;
        Engine::ObjectRef<Engine::UI::Button> CloseButton;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // Whether the segment has a dialogue the player has not heard.
        bool HasUnseen(size_t segment) const;
        // The row texts, in order.
        std::vector<std::string> RowTexts() const;
        // Reads the segment's dialogues; a second tap while they play is ignored.
        Engine::Task<> PlaySegment(size_t segment);
        void CloseClick() { CloseScreen(); }

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow(CampfirePopupData data) override;

    private:
        void BuildRows();
        void RefreshRows();

        Campfire::ICampfireSeenService* m_SeenService = nullptr;
        IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        std::vector<Engine::ObjectRef<Engine::UI::Text>> m_RowLabels;
        bool m_Playing = false;
    };
} // namespace Scripts::Runtime::Screens::Popups
