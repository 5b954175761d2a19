#include "game/Popups/CampfirePopup.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Campfire/ICampfireSeenService.h"
#include "game/Popups/DialogueSegmentPlayer.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    namespace
    {
        // One chapter's row: a tap reads that chapter.
        class CampfireRow final : public Engine::Behaviour<CampfireRow>
        {
        public:
            void Click()
            {
                if (CampfirePopup* popup = Popup.Get())
                    popup->PlaySegment(Index).Forget();
            }

            Engine::ObjectRef<CampfirePopup> Popup;
            size_t Index = 0;
        };

        constexpr float RowHeight = 0.16f;

        Engine::Task<> ReadSegment(Engine::ObjectRef<CampfirePopup> popup,
                                   Korvel::Framework::Screens::IScreenHolder* holder,
                                   Campfire::ICampfireSeenService* seen, std::vector<std::string> keys)
        {
            for (std::string& key : keys)
            {
                co_await DialogueSegmentPlayer::Play(*holder, key);
                if (seen != nullptr)
                    seen->MarkSeen(key);
                if (popup.Get() == nullptr)
                    co_return;
            }
        }
    } // namespace

    void CampfirePopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_SeenService = locator.Get<Campfire::ICampfireSeenService>();
        m_ScreenHolderLocator = locator.Get<IScreenHolderLocator>();
    }

    Engine::Task<> CampfirePopup::OnSetupBeforeShow(CampfirePopupData data)
    {
        co_await DataPopup::OnSetupBeforeShow(std::move(data));
        m_Playing = false;
        BuildRows();
    }

    bool CampfirePopup::HasUnseen(size_t segment) const
    {
        if (segment >= Data().Segments.size())
            return false;
        const auto& keys = Data().Segments[segment].DialogueSegmentKeys;
        return m_SeenService != nullptr &&
               std::any_of(keys.begin(), keys.end(),
                           [this](const std::string& key) { return !m_SeenService->HasSeen(key); });
    }

    std::vector<std::string> CampfirePopup::RowTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& label : m_RowLabels)
            texts.push_back(label.Get() != nullptr ? label->GetText() : std::string());
        return texts;
    }

    Engine::Task<> CampfirePopup::PlaySegment(size_t segment)
    {
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (holder == nullptr)
            throw std::logic_error("CampfirePopup is not initialized");
        if (m_Playing || segment >= Data().Segments.size())
            co_return;
        m_Playing = true;
        Engine::ObjectRef<CampfirePopup> self(this);
        std::exception_ptr failure;
        try
        {
            co_await ReadSegment(self, holder, m_SeenService, Data().Segments[segment].DialogueSegmentKeys);
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        if (CampfirePopup* popup = self.Get())
        {
            popup->m_Playing = false;
            popup->RefreshRows();
        }
        if (failure)
            std::rethrow_exception(failure);
    }

    void CampfirePopup::BuildRows()
    {
        Engine::SceneObject* parent = RowsParent.Get();
        m_RowLabels.clear();
        if (parent == nullptr)
            return;
        for (Engine::SceneObject* old : parent->Children())
            Engine::DestroyNow(old);
        for (size_t i = 0; i < Data().Segments.size(); ++i)
        {
            const float top = 1.0f - RowHeight * static_cast<float>(i);
            Engine::SceneObject* row =
                TemplateBox(parent, "Segment", {0, top - RowHeight + 0.02f}, {1, top}, {0.28f, 0.22f, 0.16f, 1})
                    ->Owner();
            auto* click = row->AddComponent<CampfireRow>();
            click->Popup = this;
            click->Index = i;
            row->AddComponent<Engine::UI::Button>()->onClick.Bind(click, &CampfireRow::Click);
            m_RowLabels.emplace_back(TemplateLabel(row, "Label", "", 26));
        }
        RefreshRows();
    }

    void CampfirePopup::RefreshRows()
    {
        for (size_t i = 0; i < m_RowLabels.size() && i < Data().Segments.size(); ++i)
            if (Engine::UI::Text* label = m_RowLabels[i].Get())
                label->SetText(Data().Segments[i].Name.GetTranslation() + (HasUnseen(i) ? NewMark : ""));
    }

    Engine::SceneObject* CampfirePopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CampfirePopup");
        auto* popup = AddPopupOverCanvas<CampfirePopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.08f, 0.22f}, {0.92f, 0.78f}, {0.2f, 0.16f, 0.12f, 1})->Owner();
        TemplateLabel(panel, "Caption", "Campfire", 34, {0, 0.86f}, {1, 0.98f})->SetColor({1, 0.7f, 0.3f, 1});
        Engine::SceneObject* rows = Engine::SceneObject::Create("Segments", panel);
        Stretch(rows, {0.06f, 0.22f}, {0.94f, 0.84f});
        popup->RowsParent = rows;
        Engine::SceneObject* close =
            TemplateBox(panel, "Close", {0.3f, 0.04f}, {0.7f, 0.17f}, {0.35f, 0.45f, 0.7f, 1})->Owner();
        auto* button = close->AddComponent<Engine::UI::Button>();
        AddEventSound(close, TemplateClips::Tap);
        TemplateLabel(close, "Label", "Close", 28);
        button->onClick.Bind(popup, &CampfirePopup::CloseClick);
        popup->CloseButton = button;
        return root;
    }

    void CampfirePopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &CampfirePopup::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Screens::Popups
