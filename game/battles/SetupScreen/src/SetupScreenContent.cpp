/*
 * Builds the set-up screen's object tree in code and registers the builder under the screen's
 * template address. Small helpers make labels, boxes, dropdowns and input fields, from which
 * BuildRow, BuildEntry and BuildSide assemble the larger parts. BuildSetupScreen joins them and
 * fills in the references that SetupScreen and its panels read at run time. Positions are mostly
 * given as fractions of the parent plus a fixed inset, so the parts scale with the canvas while
 * rows and unit entries keep a fixed size.
 */
#include "game/SetupScreen/SetupScreenContent.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "game/CardWidgets/UnitSlot.h"
#include "game/Combat/CombatSetup.h"
#include "game/Screens/TemplateLayout.h"
#include "game/SetupScreen/PlayerUnitsSetupPanel.h"
#include "game/SetupScreen/SetupScreen.h"
#include "game/SetupScreen/UnitSetupDragHandler.h"
#include "game/SetupScreen/UnitStackSlot.h"
#include "game/SetupScreen/UnitsPanel.h"

#include <string>

namespace Scripts::UI::SetupScreen
{
    namespace
    {
        using Engine::Color;
        using Engine::SceneObject;
        using Engine::Vector2;
        namespace UI = Engine::UI;

        constexpr Color Background{0.1f, 0.12f, 0.17f, 1};
        // Indexed by side number.
        constexpr Color SideColors[2] = {{0.42f, 0.16f, 0.15f, 1}, {0.15f, 0.22f, 0.45f, 1}};
        constexpr Color FieldColor{0.25f, 0.28f, 0.36f, 1};
        constexpr Color ButtonColor{0.3f, 0.5f, 0.3f, 1};
        // Small enough for a side's column and five entries a row on the narrowest canvas, the
        // tall phone's (about 490 wide).
        constexpr Vector2 StackRowSize{224, 44};
        constexpr Vector2 UnitEntrySize{84, 76};

        using Scripts::Runtime::Screens::Stretch;

        // Puts a line of text between two anchors with an inset of 4 on the left and right.
        UI::Text* Label(SceneObject* parent, const char* name, const std::string& text, int size, Vector2 anchorMin,
                        Vector2 anchorMax, UI::TextAnchor alignment = UI::TextAnchor::MiddleCenter)
        {
            SceneObject* object = SceneObject::Create(name, parent);
            Stretch(object, anchorMin, anchorMax, {4, 0}, {-4, 0});
            auto* label = object->AddComponent<UI::Text>();
            label->SetText(text);
            label->SetFontSize(size);
            label->SetAlignment(alignment);
            label->SetColor(Color::White());
            // Text lies over buttons and fields, so it must let the pointer through to them.
            label->SetRaycastTarget(false);
            return label;
        }

        // Leaves the raycast setting alone, unlike Label, so the background of a control can
        // receive the pointer.
        UI::Image* Box(SceneObject* object, Color color)
        {
            auto* image = object->AddComponent<UI::Image>();
            image->SetColor(color);
            return image;
        }

        // Builds a closed dropdown with a picture on the left and a caption beside it; the options
        // are added later by the side's Init.
        UI::Dropdown* Dropdown(SceneObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax)
        {
            SceneObject* object = SceneObject::Create(name, parent);
            Stretch(object, anchorMin, anchorMax, {6, 2}, {-6, -2});
            Box(object, FieldColor);
            auto* dropdown = object->AddComponent<UI::Dropdown>();
            SceneObject* icon = SceneObject::Create("Icon", object);
            // Both horizontal anchors are 0, so the width is fixed: from 2 to 34, a strip 32 wide
            // at any dropdown size.
            Stretch(icon, {0, 0}, {0, 1}, {2, 2}, {34, -2});
            auto* image = icon->AddComponent<UI::Image>();
            image->SetRaycastTarget(false);
            image->SetPreserveAspect(true);
            dropdown->SetCaptionImage(image);
            auto* caption = Label(object, "Label", "", 18, {0, 0}, {1, 1}, UI::TextAnchor::MiddleLeft);
            // Label has already stretched the caption over the whole control; this moves its left
            // edge to 38, clear of the picture that ends at 34.
            Stretch(caption->Owner(), {0, 0}, {1, 1}, {38, 0}, {-4, 0});
            // Brain names are long single words: they shrink rather than break.
            caption->SetResizeTextForBestFit(true);
            caption->SetResizeTextMinSize(10);
            caption->SetResizeTextMaxSize(18);
            dropdown->SetCaptionText(caption);
            return dropdown;
        }

        // Makes a boxed text field for a row's size or level. It does not restrict input to
        // digits: the row's handlers ignore text that is not an integer.
        UI::TextInput* Field(SceneObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax)
        {
            SceneObject* object = SceneObject::Create(name, parent);
            Stretch(object, anchorMin, anchorMax, {2, 4}, {-2, -4});
            Box(object, FieldColor);
            auto* input = object->AddComponent<UI::TextInput>();
            // Six characters read as 999999 at most, well within a 32-bit integer.
            input->SetCharacterLimit(6);
            input->SetTextComponent(Label(object, "Text", "", 18, {0, 0}, {1, 1}));
            return input;
        }

        // One stack row: picture, label, size and level fields and the delete control.
        UnitStackSlot* BuildRow()
        {
            // A template that AddUnit copies for each stack. UnitType is not set here, which the
            // row allows.
            SceneObject* row = SceneObject::CreateTemplate("UnitStack");
            row->AddComponent<UI::LayoutRect>()->SetSizeDelta(StackRowSize);
            Box(row, {0.18f, 0.2f, 0.26f, 1});
            auto* slot = row->AddComponent<UnitStackSlot>();
            SceneObject* icon = SceneObject::Create("Icon", row);
            // The picture takes a fixed width of 40, from 2 to 42.
            Stretch(icon, {0, 0}, {0, 1}, {2, 2}, {42, -2});
            slot->Icon = icon->AddComponent<UI::Image>();
            slot->Icon->SetPreserveAspect(true);
            slot->Icon->SetRaycastTarget(false);
            // The label starts where the picture ends: 0.17 of the row's 224 is about 38, and
            // Label's inset of 4 brings it to 42. The columns after it meet at 0.52, 0.7 and 0.86,
            // so widening one means moving its neighbour's anchor as well.
            slot->Label = Label(row, "Label", "", 16, {0.17f, 0}, {0.52f, 1}, UI::TextAnchor::MiddleLeft);
            slot->Input = Field(row, "Size", {0.52f, 0}, {0.7f, 1});
            // Runs on value changes, so a typed size reaches the stack without a separate confirm
            // step.
            slot->Input->onValueChanged.Bind(slot, &UnitStackSlot::SetStackValue);
            slot->LevelInput = Field(row, "Level", {0.7f, 0}, {0.86f, 1});
            slot->LevelInput->onValueChanged.Bind(slot, &UnitStackSlot::SetLevelValue);
            SceneObject* remove = SceneObject::Create("Delete", row);
            Stretch(remove, {0.86f, 0}, {1, 1}, {2, 6}, {-2, -6});
            Box(remove, {0.6f, 0.2f, 0.2f, 1});
            remove->AddComponent<UI::Button>()->onClick.Bind(slot, &UnitStackSlot::DeleteClick);
            Label(remove, "Label", "X", 18, {0, 0}, {1, 1});
            return slot;
        }

        // One entry of the unit list; its button makes it the pressed object a drag starts from.
        UnitSlot* BuildEntry()
        {
            SceneObject* entry = SceneObject::CreateTemplate("Unit");
            entry->AddComponent<UI::LayoutRect>()->SetSizeDelta(UnitEntrySize);
            Box(entry, FieldColor);
            entry->AddComponent<UI::Button>();
            auto* slot = entry->AddComponent<UnitSlot>();
            SceneObject* icon = SceneObject::Create("Icon", entry);
            // The picture has the upper three quarters of the entry. The name gets the rest, 19 of
            // the 76 units of height.
            Stretch(icon, {0, 0.25f}, {1, 1}, {6, 0}, {-6, -6});
            slot->Icon = icon->AddComponent<UI::Image>();
            slot->Icon->SetPreserveAspect(true);
            // Lets a press on the picture reach the entry's button, from which the drag starts.
            slot->Icon->SetRaycastTarget(false);
            slot->UnitName = Label(entry, "Name", "", 14, {0, 0}, {1, 0.25f});
            return slot;
        }

        // Builds the panel of side 0 or 1; the number picks the half of the screen, the colour and
        // the caption, and goes into PlayerNumber. The hero and brain lists stay empty until Init.
        PlayerUnitsSetupPanel* BuildSide(SceneObject* root, int number, UnitStackSlot* row)
        {
            // Side 0 spans 0 to 0.5 of the width and side 1 spans 0.5 to 1.
            const float left = number == 0 ? 0.0f : 0.5f;
            SceneObject* object = SceneObject::Create(number == 0 ? "PlayerOne" : "PlayerTwo", root);
            Stretch(object, {left, 0.3f}, {left + 0.5f, 0.9f}, {6, 0}, {-6, 0});
            Box(object, SideColors[number]);
            auto* side = object->AddComponent<PlayerUnitsSetupPanel>();
            side->PlayerNumber = number;
            // Both sides are given the same row template; AddUnit copies it, so they do not share
            // rows.
            side->UnitPrefab = row;
            side->BasicHeroEffects =
                Engine::AssetLink<External_Assets::HexCombat::Scripts::Core::Players::BasicEffects>(
                    std::string("assets/heroeffects/BasicEffects"));
            // Init takes the selectable heroes from this asset; if it is not there, the side has
            // an empty hero list.
            side->HeroChoser = Engine::AssetLink<External_Assets::HexCombat::Scripts::Core::Players::HeroChoser>(
                std::string("assets/setup/HeroChoser"));
            // The same name goes into the message about a side without a hero, so the player can
            // match it to the caption.
            const std::string caption =
                External_Assets::HexCombat::Scripts::Core::CombatSetup::SideName(static_cast<size_t>(number));
            Label(object, "Caption", caption, 24, {0, 0.92f}, {1, 1});
            side->HeroDropdown = Dropdown(object, "Hero", {0, 0.84f}, {1, 0.92f});
            side->BrainDropdown = Dropdown(object, "Brain", {0, 0.76f}, {1, 0.84f});
            SceneObject* rows = SceneObject::Create("Stacks", object);
            // On a canvas 490 wide, half is 245; the side's insets leave 233 and these leave 225,
            // just enough for a row of 224.
            Stretch(rows, {0, 0}, {1, 0.75f}, {4, 4}, {-4, -4});
            auto* grid = rows->AddComponent<UI::GridLayout>();
            grid->SetCellSize(StackRowSize);
            grid->SetSpacing({0, 4});
            grid->SetConstraint(UI::GridLayout::Constraint::FixedColumnCount);
            // One column, so the rows stack downwards in the order they were added.
            grid->SetConstraintCount(1);
            grid->SetChildAlignment(UI::TextAnchor::UpperLeft);
            // New rows go here; without it AddUnit would put them on the panel itself, outside
            // this grid.
            side->SlotParent = rows;
            return side;
        }

        // Anchors stack the parts from the top: title, the two sides, the unit list and the start
        // button. The bands do not overlap, so a change to one has to respect its neighbours'
        // limits.
        SceneObject* BuildSetupScreen()
        {
            SceneObject* root = SceneObject::CreateTemplate("SetupScreen");
            // Over the whole canvas, whatever its shape: the parts keep to their anchors.
            Stretch(root, {0, 0}, {1, 1});
            auto* group = root->AddComponent<UI::AlphaGroup>();
            Box(root, Background);
            auto* screen = root->AddComponent<SetupScreen>();
            screen->m_CanvasGroup = group;
            Label(root, "Title", "Test battle", 36, {0, 0.92f}, {1, 0.98f});

            // Made once and handed to both sides.
            UnitStackSlot* row = BuildRow();
            screen->PlayerOneSetup = BuildSide(root, 0, row);
            screen->PlayerTwoSetup = BuildSide(root, 1, row);

            SceneObject* list = SceneObject::Create("Units", root);
            Stretch(list, {0, 0.1f}, {1, 0.29f}, {6, 0}, {-6, 0});
            Box(list, {0.14f, 0.16f, 0.22f, 1});
            // Sits on the list, above the entries in the tree, so one handler serves them all.
            list->AddComponent<UnitSetupDragHandler>();
            auto* units = list->AddComponent<UnitsPanel>();
            SceneObject* content = SceneObject::Create("Content", list);
            Stretch(content, {0, 0}, {1, 1}, {4, 4}, {-4, -4});
            auto* grid = content->AddComponent<UI::GridLayout>();
            grid->SetCellSize(UnitEntrySize);
            grid->SetSpacing({8, 8});
            grid->SetConstraint(UI::GridLayout::Constraint::FixedColumnCount);
            // Five entries of 84 and four gaps of 8 take 452. A canvas 490 wide leaves 470 after
            // the insets of the list and its content, so a sixth entry would not fit.
            grid->SetConstraintCount(5);
            units->PanelContent = content;
            // The panel fills copies of this entry through SetupPrefab.
            units->Prefab = BuildEntry();
            // Initialize fills the list through this reference; left unset, the screen would show
            // no units.
            screen->_unitOrder = units;

            SceneObject* start = SceneObject::Create("Start", root);
            Stretch(start, {0.3f, 0.02f}, {0.7f, 0.08f});
            Box(start, ButtonColor);
            start->AddComponent<UI::Button>()->onClick.Bind(screen, &SetupScreen::StartCombat);
            Label(start, "Label", "Start", 28, {0, 0}, {1, 1});
            return root;
        }
    } // namespace

    // Passes the builder as a function, so it has to run before the set-up screen is requested by
    // its address.
    void RegisterSetupScreenContent()
    {
        Engine::TemplateRegistry::Register(SetupScreen::TemplateAddress, &BuildSetupScreen, true);
    }
} // namespace Scripts::UI::SetupScreen
