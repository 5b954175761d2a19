/*
 * Shows an army as a row of stacks, each with its unit's portrait and count, and builds the
 * objects of such a row in code. ArmyPanel keeps its own list of stacks beside the base panel's
 * instances and replaces or clears both together. BuildUnitStackDisplay fills in a display, and
 * BuildArmyPanel makes the scrolling row that takes one as its template.
 */
#include "game/CardWidgets/ArmyPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Utils/IntExtensions.h"

namespace Scripts::Runtime::Screens
{
    void UnitStackDisplay::SetUnit(UnitStackPointer stack)
    {
        Stack = std::move(stack);
        // Without a stack the slot gets no unit and the count reads 0.
        if (auto* slot = Slot.Get())
            slot->SetUnit(Stack != nullptr ? Stack->UnitTemplate() : nullptr);
        if (auto* count = CountText.Get())
            count->SetText(Scripts::Runtime::Utils::IntExtensions::WhiteSpaceFormat(
                static_cast<int32_t>(Stack != nullptr ? Stack->Count() : 0)));
    }

    void ArmyPanel::Create(std::vector<Stack> army)
    {
        // The base has to read the list before it is moved from; the other way round it would be
        // handed an emptied army.
        GenericItemPanel::Create(army);
        *m_Stacks = std::move(army);
    }

    void ArmyPanel::Clear()
    {
        GenericItemPanel::Clear();
        m_Stacks->clear();
    }

    void ArmyPanel::AddCombatModificator(size_t stack, const Modification& modification)
    {
        // A missing modification, a stack number past the end or a display that is gone is passed
        // over without a message.
        if (modification == nullptr || stack >= m_Instances->size())
            return;
        if (UnitStackDisplay* display = (*m_Instances)[stack].Get())
            display->AddCombatModificator(modification);
    }

    UnitStackDisplay* ArmyPanel::Instantiete(const Stack& stack)
    {
        // A panel without a template still keeps its stacks.
        return Prefab.Get() != nullptr ? GenericItemPanel::Instantiete(stack) : nullptr;
    }

    void ArmyPanel::SetupPrefab(const Stack& stack, UnitStackDisplay* display)
    {
        if (display == nullptr)
            return;
        // Switched on here so that a row made from a hidden template still shows.
        display->Owner()->SetActive(true);
        display->SetUnit(stack);
    }

    void BuildUnitStackDisplay(UnitStackDisplay* display, float size)
    {
        Engine::SceneObject* root = display->Owner();
        // Both anchors sit at the parent's centre, so the size delta is the whole size: 100 gives
        // a square of 100 by 100.
        Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta({size, size});
        auto* element = root->AddComponent<Engine::UI::LayoutElement>();
        // A row that controls its children's widths goes by these values, not by the size delta
        // above. The minimum keeps a crowded row from squeezing the square.
        element->SetPreferredWidth(size);
        element->SetMinWidth(size);
        auto* background = root->AddComponent<Engine::UI::Image>();
        background->SetColor({0.32f, 0.4f, 0.55f, 1});
        background->SetRaycastTarget(false);
        Engine::SceneObject* portrait = Engine::SceneObject::Create("Portrait", root);
        Stretch(portrait, {0.1f, 0.28f}, {0.9f, 0.96f});
        auto* slot = portrait->AddComponent<UnitSlot>();
        auto* icon = portrait->AddComponent<Engine::UI::Image>();
        icon->SetPreserveAspect(true);
        icon->SetRaycastTarget(false);
        slot->Icon = icon;
        display->Slot = slot;
        // The count fills the strip below the portrait, which starts at 28% of the height. Its
        // font size is cut to a whole number: a size of 110 gives 24.2, so 24.
        display->CountText = TemplateLabel(root, "Count", "", static_cast<int>(size * 0.22f), {0, 0}, {1, 0.28f});
    }

    ArmyPanel* BuildArmyPanel(Engine::SceneObject* object, UnitStackDisplay* prefab)
    {
        // A long army (more stacks than the place holds) scrolls sideways.
        const TemplateScroll scroll = TemplateScroller(object, "Scroll", {0, 0}, {1, 1});
        scroll.Scroll->SetHorizontal(true);
        scroll.Scroll->SetVertical(false);
        Engine::SceneObject* content = scroll.Content;
        // Anchored and pivoted at the left edge over the full height, the content grows to the
        // right as its width increases.
        auto* contentRect = Stretch(content, {0, 0}, {0, 1});
        contentRect->SetPivot({0, 0.5f});
        contentRect->SetAnchoredPosition({0, 0});

        auto* row = content->AddComponent<Engine::UI::HorizontalLayout>();
        row->SetSpacing(6);
        row->SetChildAlignment(Engine::UI::TextAnchor::MiddleLeft);
        row->SetChildControlWidth(true);
        // Heights are left to the displays, which keep the one from their size delta.
        row->SetChildControlHeight(false);
        row->SetChildForceExpandWidth(false);
        row->SetChildForceExpandHeight(false);
        // The content becomes as wide as its row, which is what gives the scroll something to
        // move: three displays of 100 with a spacing of 6 make 312.
        content->AddComponent<Engine::UI::ContentFitter>()->SetHorizontalFit(
            Engine::UI::ContentFitter::FitMode::PreferredSize);
        // The rows, their count and their showing are the content's.
        auto* panel = content->AddComponent<ArmyPanel>();
        panel->PanelContent = content;
        panel->Prefab = prefab;
        return panel;
    }
} // namespace Scripts::Runtime::Screens
