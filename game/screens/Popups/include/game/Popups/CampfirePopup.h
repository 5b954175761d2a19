#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Popups/CampfireDialogueItemView.h"
#include "game/Popups/CampfirePopupData.h"
#include "game/Popups/DataPopup.h"

#include <cstddef>
#include <optional>
#include <string>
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
    // The campfire's story in two levels: its chapters, and once one is chosen that chapter's
    // dialogues behind a row leading back. A row the player has something unseen behind carries
    // the new marker; a dialogue tapped is read line by line in the character dialogue popup and
    // counts as seen once its last line was read.
    class CampfirePopup : public DataPopup<CampfirePopup, CampfirePopupData>, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CampfirePopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/CampfirePopup";

        // Designer fields; each may be absent on a template.
        Engine::ObjectRef<Engine::UI::Button> m_CloseButton;
        Engine::ObjectRef<Engine::SceneObject> m_Content;
        Engine::ObjectRef<CampfireDialogueItemView> m_ItemPrefab;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // The chapter whose dialogues are listed; none on the chapter level.
        const CampfireSegmentData* CurrentSegment() const;
        // The rows shown, in order.
        const std::vector<Engine::ObjectRef<CampfireDialogueItemView>>& Items() const { return *m_Items; }

        void Close();
        bool HasUnseenDialogues(const CampfireSegmentData& segment) const;
        // The dialogue's translated name; its key when it has none.
        std::string GetDisplayName(const std::string& segmentKey) const;
        // Reads the dialogue, one popup per line, then marks it seen; a key the dialogue
        // settings do not hold shows nothing and stays unseen.
        Engine::Task<> PlayDialogue(std::string segmentKey);

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        void OnShow(bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        void PopulateList();
        void ClearItems();
        void ShowSegments();
        void ShowDialoguesInSegment(const CampfireSegmentData& segment);
        void RefreshItems();
        CampfireDialogueItemView* CreateItem();
        void OnSegmentClicked(std::string segmentName);
        void OnBackClicked(std::string backKey);
        void OnItemClicked(std::string segmentKey);

        Campfire::ICampfireSeenService* m_SeenService = nullptr;
        IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        // An index into the data's segments.
        std::optional<size_t> m_CurrentSegment;
        Engine::Transient<std::vector<Engine::ObjectRef<CampfireDialogueItemView>>> m_Items;
    };
} // namespace Scripts::Runtime::Screens::Popups
