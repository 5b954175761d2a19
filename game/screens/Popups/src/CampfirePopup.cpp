/*
 * Lists the campfire's chapters and, once one is tapped, its dialogues, and plays the dialogue
 * picked. The open chapter, held as an index, decides which list is built: a tap on a chapter or
 * on back changes it and rebuilds the rows through PopulateList. Playing a dialogue keeps the rows
 * and only refreshes their markers, after the key has been recorded with the seen service.
 * Initialize has to run before Close or PlayDialogue, which throw without a screen holder. The
 * template supplies the row that CreateItem copies and the content it fills.
 */
#include "game/Popups/CampfirePopup.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Campfire/ICampfireSeenService.h"
#include "game/Popups/DialogueSegmentPlayer.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"
#include "game/Settings/DialogueSettings.h"

#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    namespace
    {
        using Handler = Engine::Delegate<void(std::string)>;
    } // namespace

    void CampfirePopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        // The seen service may be missing, and its users check for that; the screen holder is
        // required by closing and playing.
        auto& locator = context.ServiceLocator();
        m_ScreenHolderLocator = locator.Get<IScreenHolderLocator>();
        m_SeenService = locator.Get<Campfire::ICampfireSeenService>();
    }

    const CampfireSegmentData* CampfirePopup::CurrentSegment() const
    {
        // An index past the end counts as no open chapter: with two chapters, index 2 gives null
        // and PopulateList falls back to the chapters.
        if (!m_CurrentSegment || *m_CurrentSegment >= Data().Segments.size())
            return nullptr;
        return &Data().Segments[*m_CurrentSegment];
    }

    void CampfirePopup::OnShow(bool)
    {
        // Paired with the removal in OnHide, so showing the popup again does not make one press
        // close it twice.
        if (Engine::UI::Button* close = m_CloseButton.Get())
            close->onClick.AddListener(Engine::Delegate<void()>(this, &CampfirePopup::Close));
        // Each show starts at the chapters, whichever one was open before.
        m_CurrentSegment.reset();
        PopulateList();
    }

    void CampfirePopup::OnHide(bool, bool)
    {
        if (Engine::UI::Button* close = m_CloseButton.Get())
            close->onClick.RemoveListener(Engine::Delegate<void()>(this, &CampfirePopup::Close));
    }

    void CampfirePopup::Close()
    {
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (holder == nullptr)
            throw std::logic_error("CampfirePopup is not initialized");
        holder->Close(ID);
    }

    void CampfirePopup::PopulateList()
    {
        // The old rows go first, since both branches only append to the list.
        ClearItems();
        if (const CampfireSegmentData* segment = CurrentSegment())
            ShowDialoguesInSegment(*segment);
        else
            ShowSegments();
    }

    void CampfirePopup::ClearItems()
    {
        for (const auto& item : *m_Items)
        {
            // A row that has already been destroyed has nothing to unsubscribe.
            CampfireDialogueItemView* row = item.Get();
            if (row == nullptr)
                continue;
            // The list does not record which kind a row is, so all three handlers are taken off,
            // though a row is given only one.
            row->OnClick().Remove(Handler(this, &CampfirePopup::OnItemClicked));
            row->OnClick().Remove(Handler(this, &CampfirePopup::OnSegmentClicked));
            row->OnClick().Remove(Handler(this, &CampfirePopup::OnBackClicked));
            // Deferred: the row tapped may be the one whose click is being handled.
            Engine::Destroy(row->Owner());
        }
        // The destroyed rows may outlast this call, but once forgotten here they are out of
        // RefreshItems' reach.
        m_Items->clear();
    }

    // Gives null when the prefab or the content is missing. A created row is recorded in m_Items,
    // which is how ClearItems and RefreshItems find it.
    CampfireDialogueItemView* CampfirePopup::CreateItem()
    {
        const CampfireDialogueItemView* prefab = m_ItemPrefab.Get();
        Engine::SceneObject* content = m_Content.Get();
        if (prefab == nullptr || content == nullptr)
            return nullptr;
        CampfireDialogueItemView* row = Engine::Instantiate(prefab, content);
        m_Items->emplace_back(row);
        return row;
    }

    void CampfirePopup::ShowSegments()
    {
        for (const CampfireSegmentData& segment : Data().Segments)
        {
            CampfireDialogueItemView* row = CreateItem();
            if (row == nullptr)
                return;
            row->SetupAsSegment(segment.Name.GetTranslation(), HasUnseenDialogues(segment));
            row->OnClick().Add(Handler(this, &CampfirePopup::OnSegmentClicked));
        }
    }

    // One unseen dialogue is enough to mark the chapter. Empty keys are skipped, as they get no
    // row and could never be read; a chapter with no other keys is not marked.
    bool CampfirePopup::HasUnseenDialogues(const CampfireSegmentData& segment) const
    {
        if (m_SeenService == nullptr)
            return false;
        for (const std::string& key : segment.DialogueSegmentKeys)
            if (!key.empty() && !m_SeenService->HasSeen(key))
                return true;
        return false;
    }

    void CampfirePopup::OnSegmentClicked(std::string segmentName)
    {
        // Chapters are told apart by their translated titles: of two alike, the first opens.
        const auto& segments = Data().Segments;
        for (size_t i = 0; i < segments.size(); ++i)
            if (segments[i].Name.GetTranslation() == segmentName)
            {
                // The index must be set before the rebuild, which reads it to choose the list. A
                // title that matches no chapter leaves the list as it is.
                m_CurrentSegment = i;
                PopulateList();
                return;
            }
    }

    // Puts the back row first, then one row for each key that is not empty: keys "a", "" and "b"
    // give three rows in all.
    void CampfirePopup::ShowDialoguesInSegment(const CampfireSegmentData& segment)
    {
        CampfireDialogueItemView* back = CreateItem();
        if (back == nullptr)
            return;
        back->SetupAsBack();
        back->OnClick().Add(Handler(this, &CampfirePopup::OnBackClicked));
        for (const std::string& key : segment.DialogueSegmentKeys)
        {
            if (key.empty())
                continue;
            CampfireDialogueItemView* row = CreateItem();
            row->Setup(key, GetDisplayName(key));
            row->OnClick().Add(Handler(this, &CampfirePopup::OnItemClicked));
        }
        // Setup does not touch the new marker, so the dialogue rows get theirs here.
        RefreshItems();
    }

    // Falls back to the key itself when the settings, the dialogue, its term or its translation is
    // missing, so a row is not left without a name.
    std::string CampfirePopup::GetDisplayName(const std::string& segmentKey) const
    {
        const auto* settings = Korvel::Framework::Settings::BaseSettingsManager::Get<Settings::DialogueSettings>();
        if (settings == nullptr)
            return segmentKey;
        const auto found = settings->DialogueMap.find(segmentKey);
        if (found == settings->DialogueMap.end() || found->second == nullptr || found->second->Name.GetTerm().empty())
            return segmentKey;
        std::string name = found->second->Name.GetTranslation();
        return name.empty() ? segmentKey : name;
    }

    void CampfirePopup::RefreshItems()
    {
        for (const auto& item : *m_Items)
            if (CampfireDialogueItemView* row = item.Get())
                if (row->SegmentKey() != CampfireDialogueItemView::BackKey)
                    row->SetSeen(m_SeenService != nullptr && m_SeenService->HasSeen(row->SegmentKey()));
    }

    // Rebuilding the chapters asks the seen service again, so a chapter whose last new dialogue
    // was just read loses its marker.
    void CampfirePopup::OnBackClicked(std::string)
    {
        m_CurrentSegment.reset();
        PopulateList();
    }

    void CampfirePopup::OnItemClicked(std::string segmentKey)
    {
        // The click does not wait for the dialogue; the task goes on by itself.
        PlayDialogue(std::move(segmentKey)).Forget();
    }

    // The key is taken by value because it is needed again after the wait, when the tapped row may
    // be gone.
    Engine::Task<> CampfirePopup::PlayDialogue(std::string segmentKey)
    {
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (holder == nullptr)
            throw std::logic_error("CampfirePopup is not initialized");
        Engine::Task<bool> reading = DialogueSegmentPlayer::Play(*holder, segmentKey);
        // A false result leaves the dialogue unmarked, so it still counts as new.
        if (!co_await reading)
            co_return;
        // Recorded before the refresh, which reads the markers back from the service.
        if (m_SeenService != nullptr)
            m_SeenService->MarkSeen(segmentKey);
        RefreshItems();
    }

    Engine::SceneObject* CampfirePopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CampfirePopup");
        auto* popup = AddPopupOverCanvas<CampfirePopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.08f, 0.22f}, {0.92f, 0.78f}, {0.2f, 0.16f, 0.12f, 1})->Owner();
        TemplateLabel(panel, "Caption", "Campfire", 34, {0, 0.86f}, {1, 0.98f})->SetColor({1, 0.7f, 0.3f, 1});

        Engine::SceneObject* content = TemplateScroller(panel, "Rows", {0.06f, 0.22f}, {0.94f, 0.84f}).Content;
        // Rows take the full width but keep their preferred height, and the fitter grows the
        // content with them so that a long list can scroll. Three rows of 64 with two gaps of 8
        // need 208, padding aside.
        auto* column = content->AddComponent<Engine::UI::VerticalLayout>();
        column->SetSpacing(8);
        column->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
        column->SetChildControlWidth(true);
        column->SetChildControlHeight(true);
        column->SetChildForceExpandWidth(true);
        column->SetChildForceExpandHeight(false);
        content->AddComponent<Engine::UI::ContentFitter>()->SetVerticalFit(
            Engine::UI::ContentFitter::FitMode::PreferredSize);
        popup->m_Content = content;

        // The row the list copies, kept under a holder that is never shown.
        Engine::SceneObject* templates = Engine::SceneObject::Create("Templates", root);
        Stretch(templates);
        // Only the holder is switched off. The row stays active itself, so a copy placed under the
        // content shows without CreateItem having to activate it.
        templates->SetActive(false);
        Engine::SceneObject* row = TemplateBox(templates, "Row", {0, 0}, {1, 0.1f}, {0.28f, 0.22f, 0.16f, 1})->Owner();
        row->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(64);
        auto* item = row->AddComponent<CampfireDialogueItemView>();
        item->m_Button = row->AddComponent<Engine::UI::Button>();
        AddEventSound(row, TemplateClips::Tap);
        Engine::SceneObject* backIcon =
            TemplateBox(row, "BackIcon", {0.02f, 0.15f}, {0.14f, 0.85f}, {0.35f, 0.45f, 0.7f, 1})->Owner();
        // The icon lies over the row's button and must not catch the taps meant for it; the same
        // goes for the marker below.
        backIcon->GetComponent<Engine::UI::Image>()->SetRaycastTarget(false);
        TemplateLabel(backIcon, "Arrow", "<", 26);
        item->m_BackIcon = backIcon;
        // The name runs from 0.16 to 0.78 across the row, between the icon's end at 0.14 and the
        // marker's start at 0.8.
        item->m_NameText = TemplateLabel(row, "Name", "", 24, {0.16f, 0}, {0.78f, 1});
        Engine::SceneObject* marker =
            TemplateBox(row, "NewIndicator", {0.8f, 0.2f}, {0.98f, 0.8f}, {0.85f, 0.25f, 0.2f, 1})->Owner();
        marker->GetComponent<Engine::UI::Image>()->SetRaycastTarget(false);
        TemplateLabel(marker, "Label", "New", 20);
        item->m_NewIndicator = marker;
        item->m_BackText = Korvel::Framework::Localization::LocalizedTermId("Campfire/Back", "Back");
        // Together with m_Content this is what CreateItem needs; without either the list stays
        // empty.
        popup->m_ItemPrefab = item;

        Engine::SceneObject* close =
            TemplateBox(panel, "Close", {0.3f, 0.04f}, {0.7f, 0.17f}, {0.35f, 0.45f, 0.7f, 1})->Owner();
        popup->m_CloseButton = close->AddComponent<Engine::UI::Button>();
        AddEventSound(close, TemplateClips::Tap);
        TemplateLabel(close, "Label", "Close", 28);
        return root;
    }

    void CampfirePopup::RegisterTemplate()
    {
        // Hands over the builder itself, so the template is not built by this function.
        Engine::TemplateRegistry::Register(TemplateAddress, &CampfirePopup::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Screens::Popups
