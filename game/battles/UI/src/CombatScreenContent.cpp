/*
 * Builds the combat screen's object tree in code and registers its builder under the screen's
 * template address. BuildCombatScreen creates an inactive root with the CombatScreen component,
 * then calls one helper per panel; each helper hangs its objects below the root, wires the panel
 * component's fields and returns the component for the screen to keep. Small helpers at the top
 * (Place, Fill, Label, TextButton, Row) do the repeated layout and drawing work. Creation order
 * matters throughout, since later siblings are drawn over earlier ones. Pieces that panels use as
 * prototypes, such as portraits, buff icons and attack cards, are handed over through prefab
 * fields.
 */
#include "game/UI/CombatScreen/CombatScreenContent.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/CardWidgets/AbilitiesPanel.h"
#include "game/CardWidgets/GameCardHeader.h"
#include "game/CardWidgets/UnitStatsPanel.h"
#include "game/Combat/Grid/IdBasedAssets.h"
#include "game/Effects/TextEffect.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"
#include "game/UI/AnimationUnitDead.h"
#include "game/UI/BuffIcon.h"
#include "game/UI/BuffIconPanel.h"
#include "game/UI/CombatScreen/AttackInfoScript.h"
#include "game/UI/CombatScreen/BattleInfoPanel.h"
#include "game/UI/CombatScreen/CombatDebugPanel.h"
#include "game/UI/CombatScreen/CombatScreen.h"
#include "game/UI/CombatScreen/DisloveEffect.h"
#include "game/UI/CombatScreen/GameSettingsPanel.h"
#include "game/UI/CombatScreen/HeroSpellBookPanel.h"
#include "game/UI/CombatScreen/SpellBookButton.h"
#include "game/UI/CombatScreen/SpellSlot.h"
#include "game/UI/CombatScreen/UnitDetailsPanel.h"
#include "game/UI/CombatScreen/UnitInfoPanel.h"
#include "game/UI/CombatScreen/UnitTargettingPanel.h"
#include "game/UI/CombatScreen/UnitTurnOrderPanel.h"
#include "game/UI/CombatScreen/UnitTurnOrderSlot.h"
#include "game/UI/CombatScreen/UnitViewsPanel.h"
#include "game/UI/HeroAvatarHeader.h"
#include "game/UI/HeroInfoPanel.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace Scripts::UI::CombatScreen
{
    namespace
    {
        using Engine::Color;
        using Engine::SceneObject;
        using Engine::Vector2;
        namespace UI = Engine::UI;

        // The two sides' colours, for the hero headers and the portraits' borders.
        constexpr Color SideColors[2] = {{0.78f, 0.24f, 0.2f, 1}, {0.2f, 0.35f, 0.82f, 1}};
        // Shared backing of the turn strip, hero details, unit info, battle log and popup, so a
        // change here shows in each of them. The alpha below 1 lets a little of the field show
        // through.
        constexpr Color PanelColor{0.12f, 0.14f, 0.2f, 0.92f};
        constexpr Color ButtonColor{0.3f, 0.34f, 0.44f, 1};
        constexpr Color ManaColor{0.25f, 0.55f, 0.95f, 1};
        // Besides the book button, this colours the end-of-turn marker, the unit's name in the
        // info panel and the popup's caption.
        constexpr Color BookColor{0.9f, 0.75f, 0.16f, 1};
        constexpr Color HealthColor{0.35f, 0.85f, 0.35f, 1};

        // Anchored at one point of the parent, with that point as pivot too.
        UI::LayoutRect* Place(SceneObject* object, Vector2 anchor, Vector2 size, Vector2 position)
        {
            // Reusing an existing rect lets callers narrow something that was stretched first:
            // Label stretches its object over the parent, and a later Place on the label's owner
            // re-anchors that same rect instead of adding a second one.
            auto* rect = object->GetComponent<UI::LayoutRect>();
            if (rect == nullptr)
                rect = object->AddComponent<UI::LayoutRect>();
            // With both anchors on one point, the size delta is the object's whole size. Since the
            // pivot is that point too, the position is an inset from that corner or edge: anchor
            // {1, 0} with position {-16, 94} puts the lower right corner 16 left of the parent's
            // right edge and 94 above its bottom.
            rect->SetAnchorMin(anchor);
            rect->SetAnchorMax(anchor);
            rect->SetPivot(anchor);
            rect->SetSizeDelta(size);
            rect->SetAnchoredPosition(position);
            return rect;
        }

        using Scripts::Runtime::Screens::Stretch;

        // Adds a new Image on each call, so it belongs once on an object. Raycasts are off by
        // default so that decoration does not swallow taps meant for what lies beneath; callers
        // pass true for button surfaces and for panels that must stop a press.
        UI::Image* Fill(SceneObject* object, Color color, bool raycast = false)
        {
            auto* image = object->AddComponent<UI::Image>();
            image->SetColor(color);
            image->SetRaycastTarget(raycast);
            return image;
        }

        // The text gets a child object of its own, stretched over the parent, so the parent can
        // carry an Image and a Button. To give the text a smaller area, change the rect of the
        // returned label's Owner().
        UI::Text* Label(SceneObject* parent, const char* name, const std::string& text, int size,
                        Color color = Color::White())
        {
            SceneObject* object = SceneObject::Create(name, parent);
            Stretch(object);
            auto* label = object->AddComponent<UI::Text>();
            label->SetText(text);
            label->SetFontSize(size);
            label->SetAlignment(UI::TextAnchor::MiddleCenter);
            label->SetColor(color);
            // A label lies on top of its button's image, so it must let the press through to that
            // image.
            label->SetRaycastTarget(false);
            return label;
        }

        // Returns the button with no click handler bound; the caller either binds one or stores
        // the button in a panel's field. The raycasting fill is the surface that catches the
        // press, as the label above it takes none.
        UI::Button* TextButton(SceneObject* parent, const char* name, const char* text, Vector2 anchor, Vector2 size,
                               Vector2 position)
        {
            SceneObject* object = SceneObject::Create(name, parent);
            Place(object, anchor, size, position);
            Fill(object, ButtonColor, true);
            Label(object, "Label", text, 22);
            Scripts::Runtime::Screens::AddEventSound(object, Scripts::Runtime::Screens::TemplateClips::Tap);
            return object->AddComponent<UI::Button>();
        }

        UI::HorizontalLayout* Row(SceneObject* object, float spacing)
        {
            auto* row = object->AddComponent<UI::HorizontalLayout>();
            row->SetSpacing(spacing);
            row->SetChildAlignment(UI::TextAnchor::MiddleLeft);
            // With control and forced expansion off in both directions, children keep the size
            // their own Place gave them and the row sets just their positions, packed from the
            // left with the given spacing.
            row->SetChildControlWidth(false);
            row->SetChildControlHeight(false);
            row->SetChildForceExpandWidth(false);
            row->SetChildForceExpandHeight(false);
            return row;
        }

        // Maps a player's id to its side's colour: 0 to SideColors[0] and 1 to SideColors[1], with
        // the default equal to the second. Each call makes a separate object, and the pointer to
        // const keeps the panels that hold it from altering it.
        std::shared_ptr<const External_Assets::HexCombat::Scripts::Core::Grid::IdBasedColor> PlayerColors()
        {
            auto colors = std::make_shared<External_Assets::HexCombat::Scripts::Core::Grid::IdBasedColor>();
            colors->m_Default = SideColors[1];
            colors->m_IdColor = {{0, SideColors[0]}, {1, SideColors[1]}};
            return colors;
        }

        // The strip along the top: the playing unit's portrait at the left, then this turn's
        // portraits, an end-of-turn marker and the next turn's, clipped to the strip after the
        // playing one.
        UnitTurnOrderPanel* TurnStrip(SceneObject* root)
        {
            // Room for the playing unit's portrait, which is drawn larger than the others.
            constexpr float QueueStart = 80;
            SceneObject* stripObject = SceneObject::Create("TurnOrder", root);
            // Anchored to the full top edge with the lower offset at -100, the strip is 100 high
            // at any screen width. The avatars and the debug button start at -112, leaving 12
            // beneath it, so their positions must follow a change of this height.
            Stretch(stripObject, {0, 1}, {1, 1}, {0, -100}, {0, 0});
            Fill(stripObject, PanelColor);
            auto* strip = stripObject->AddComponent<UnitTurnOrderPanel>();

            SceneObject* slotTemplate = SceneObject::CreateTemplate("Portrait");
            // Centred on the point it follows, as its place in the strip is.
            Place(slotTemplate, {0, 0.5f}, {60, 80}, {0, 0})->SetPivot({0.5f, 0.5f});
            // The slot is built as a template without a parent and reaches the strip through
            // SlotPrefab, so it is not itself one of the strip's children.
            auto* slot = slotTemplate->AddComponent<UnitTurnOrderSlot>();
            SceneObject* border = SceneObject::Create("Border", slotTemplate);
            Stretch(border);
            // The border covers the whole slot and takes the raycast for the Button added to the
            // slot below, since the slot object has no image of its own. The first side's colour
            // is a starting value.
            slot->Border = Fill(border, SideColors[0], true);
            SceneObject* icon = SceneObject::Create("Icon", slotTemplate);
            // In the 60 by 80 slot, a 52 by 58 icon raised by 6 leaves 4 of border at each side, 5
            // above and 17 below, which makes room for the count.
            Place(icon, {0.5f, 0.5f}, {52, 58}, {0, 6});
            slot->Icon = Fill(icon, {0.85f, 0.85f, 0.8f, 1});
            slot->Label = Label(slotTemplate, "Count", "", 18);
            // The label came stretched over the whole slot; lowering its top anchor to 0.3
            // confines the count to the bottom 24 of the 80 units.
            slot->Label->Owner()->GetComponent<UI::LayoutRect>()->SetAnchorMax({1, 0.3f});
            // Made last so that it tints the border, icon and count together. It takes no raycast,
            // so a lit portrait can still be tapped.
            SceneObject* hilight = SceneObject::Create("Hilight", slotTemplate);
            Stretch(hilight);
            Fill(hilight, {1, 1, 1, 0.25f});
            hilight->SetActive(false);
            slot->Hilight = hilight;
            slot->PlayerColors = PlayerColors();
            slotTemplate->AddComponent<UI::Button>()->onClick.Bind(slot, &UnitTurnOrderSlot::OnClick);
            strip->SlotPrefab = slot;

            SceneObject* rowTemplate = SceneObject::CreateTemplate("TurnRow");
            // The row has no width of its own and its layout does not size children, so portraits
            // simply run to the right from its left edge, 4 apart.
            Place(rowTemplate, {0, 0.5f}, {0, 80}, {0, 0});
            strip->TurnOrderPrefab = Row(rowTemplate, 4);
            SceneObject* marker = SceneObject::CreateTemplate("EndTurn");
            Place(marker, {0, 0.5f}, {8, 80}, {0, 0});
            Fill(marker, BookColor);
            strip->EndTurnPrefab = marker;

            SceneObject* scrollObject = SceneObject::Create("Scroll", stripObject);
            // Starts where the playing unit's space ends and spans 80 to 620 across the strip. The
            // viewport has the same size, while the content is 1000 wide.
            Place(scrollObject, {0, 0.5f}, {540, 80}, {QueueStart, 0});
            auto* scroll = scrollObject->AddComponent<UI::ScrollView>();
            // Unrestricted movement puts no bounds on where the content may be scrolled, so it is
            // not held to the viewport's edges.
            scroll->SetMovementType(UI::ScrollView::MovementType::Unrestricted);
            SceneObject* viewport = SceneObject::Create("Viewport", scrollObject);
            Place(viewport, {0, 0.5f}, {540, 80}, {0, 0});
            SceneObject* content = SceneObject::Create("Content", viewport);
            Place(content, {0, 0.5f}, {1000, 80}, {0, 0});
            // No spacing here, because the turn rows bring their own gaps between portraits.
            Row(content, 0);
            scroll->SetViewport(viewport);
            scroll->SetContent(content);
            strip->UnitsScroller = scroll;
            strip->LayoutParent = content;
            SceneObject* graphics = SceneObject::Create("Graphics", stripObject);
            // The clipping mask sits on this object, not on the scroll view's viewport, so what is
            // parented to GraphicsParent is cut off at QueueStart and at the strip's right edge.
            // The playing unit's place is a sibling outside it and stays whole.
            Stretch(graphics, {0, 0}, {1, 1}, {QueueStart, 0}, {0, 0});
            graphics->AddComponent<UI::RectMask>();
            strip->GraphicsParent = graphics->GetTransform();
            SceneObject* active = SceneObject::Create("Active", stripObject);
            // Half of QueueStart puts the centre at 40, so a 60 wide portrait has 10 free on each
            // side. The middle pivot makes an enlarged one grow evenly around that point instead
            // of out from its left edge.
            Place(active, {0, 0.5f}, {60, 80}, {QueueStart / 2, 0})->SetPivot({0.5f, 0.5f});
            strip->ActiveUnit = active->GetTransform();
            return strip;
        }

        // The hero's statistics, folded under the avatar until it is tapped.
        Scripts::UI::HeroInfoPanel* HeroDetails(SceneObject* header, int side)
        {
            SceneObject* object = SceneObject::Create("HeroInfo", header);
            // Hangs from the header's bottom corner: Place sets the pivot to that corner, and the
            // next line moves it to the panel's top so the panel extends downwards, 4 below the
            // avatar. For side 1 the right edges line up, so the 180 wide panel reaches inwards
            // and not off the screen.
            Place(object, {side == 0 ? 0.0f : 1.0f, 0}, {180, 170}, {0, -4});
            object->GetComponent<UI::LayoutRect>()->SetPivot({side == 0 ? 0.0f : 1.0f, 1});
            Fill(object, PanelColor);
            auto* info = object->AddComponent<Scripts::UI::HeroInfoPanel>();
            // Splits the panel into six equal bands counted from the top. Row 0 gets anchors 5/6
            // to 1 and row 5 gets 0 to 1/6, about 28 units each of the 170. A seventh statistic
            // would need the divisor changed as well.
            const auto line = [object](const char* name, int row)
            {
                UI::Text* text = Label(object, name, "", 20);
                auto* rect = text->Owner()->GetComponent<UI::LayoutRect>();
                rect->SetAnchorMin({0, 1.0f - (row + 1) / 6.0f});
                rect->SetAnchorMax({1, 1.0f - row / 6.0f});
                return text;
            };
            info->Level = line("Level", 0);
            info->Attack = line("Attack", 1);
            info->Defense = line("Defense", 2);
            info->Critical = line("Critical", 3);
            info->Morale = line("Morale", 4);
            info->Mana = line("Mana", 5);
            return info;
        }

        Scripts::UI::HeroAvatarHeader* HeroHeader(SceneObject* root, int side)
        {
            // Side 0 sits at the left and side 1 mirrors it at the right; the horizontal inset
            // changes sign with the anchor so that both stay 12 inside the screen.
            const float anchor = side == 0 ? 0.0f : 1.0f;
            SceneObject* object = SceneObject::Create(side == 0 ? "Header0" : "Header1", root);
            Place(object, {anchor, 1}, {84, 84}, {side == 0 ? 12.0f : -12.0f, -112});
            Fill(object, SideColors[side]);
            // The hero's picture inside the side's colour, above the caption.
            SceneObject* avatarObject = SceneObject::Create("Avatar", object);
            // In the 84 high header, 56 units raised by 10 reach from 24 to 80, leaving the lowest
            // 24 for the caption.
            Place(avatarObject, {0.5f, 0.5f}, {56, 56}, {0, 10});
            UI::Image* avatar = Fill(avatarObject, Color::White());
            avatar->SetPreserveAspect(true);
            // Without a sprite the image would be a plain white square, so it starts hidden and
            // the side's colour shows in its place.
            avatarObject->SetActive(false);
            UI::Text* caption = Label(object, "Side", side == 0 ? "You" : "Foe", 20);
            caption->SetAlignment(UI::TextAnchor::LowerCenter);
            auto* header = object->AddComponent<Scripts::UI::HeroAvatarHeader>();
            header->Caption = caption;
            header->Avatar = avatar;
            SceneObject* origin = SceneObject::Create("SpellOrigin", object);
            // Has no size because it serves purely as a point: the header keeps its transform, at
            // the avatar's centre, as the spell's origin.
            Place(origin, {0.5f, 0.5f}, {0, 0}, {0, 0});
            header->SpellOrigin = origin->GetTransform();
            header->HeroInfo = HeroDetails(object, side);
            // A tap on the avatar unfolds the hero's details.
            object->GetComponent<UI::Image>()->SetRaycastTarget(true);
            object->AddComponent<UI::Button>()->onClick.Bind(header, &Scripts::UI::HeroAvatarHeader::ShowDetail);
            return header;
        }

        // The mana in the middle, its fill along the bottom; dimmed while it cannot be pressed.
        SpellBookButton* BookButton(SceneObject* root)
        {
            SceneObject* object = SceneObject::Create("SpellBookButton", root);
            // Above the battle settings' row, which reaches this corner on narrow screens.
            Place(object, {1, 0}, {120, 120}, {-16, 94});
            Fill(object, BookColor, true);
            auto* button = object->AddComponent<UI::Button>();
            auto* book = object->AddComponent<SpellBookButton>();
            book->Button = button;
            button->onClick.Bind(book, &SpellBookButton::SpellBookClick);

            SceneObject* closed = SceneObject::Create("Closed", object);
            // The dimming cover is made before the mana bar and the number, so both are drawn
            // above it and stay readable on a dimmed button. It takes no raycast; it changes the
            // look and does not block the press.
            Stretch(closed);
            Fill(closed, {0, 0, 0, 0.45f});
            closed->SetActive(false);
            book->Closed = closed;
            SceneObject* bar = SceneObject::Create("ManaBar", object);
            Place(bar, {0.5f, 0}, {100, 14}, {0, 8});
            Fill(bar, {0.1f, 0.1f, 0.15f, 1});
            SceneObject* fillObject = SceneObject::Create("Fill", bar);
            Stretch(fillObject);
            auto* fill = Fill(fillObject, ManaColor);
            // A filled image shows the share given by its fill amount, from 0 to 1, so the bar
            // follows the mana without its rect being resized. It starts at 0, in step with the
            // "0" in the label below.
            fill->SetType(UI::Image::Type::Filled);
            fill->SetFillMethod(UI::Image::FillMethod::Horizontal);
            fill->SetFillOrigin(0);
            fill->SetFillAmount(0);
            book->MannaFill = fill;
            book->ManaText = Label(object, "Mana", "0", 40, {0.1f, 0.12f, 0.3f, 1});
            return book;
        }

        // Four spells a page, each with its name and cost and a cover while it cannot be paid.
        HeroSpellBookPanel* SpellBook(SceneObject* root)
        {
            SceneObject* object = SceneObject::Create("SpellBook", root);
            Place(object, {0.5f, 0.5f}, {460, 520}, {0, 0});
            // Takes raycasts so that a tap between the cards stops at the book instead of reaching
            // the controls underneath.
            Fill(object, {0.35f, 0.25f, 0.15f, 0.97f}, true);
            auto* book = object->AddComponent<HeroSpellBookPanel>();
            book->Mana = Label(object, "Mana", "0", 28, ManaColor);
            Place(book->Mana->Owner(), {0.5f, 1}, {200, 50}, {0, -10});
            SceneObject* castLock = SceneObject::Create("CastLock", object);
            Place(castLock, {0.5f, 1}, {420, 30}, {0, -60});
            // The wording is fixed here and the label is not stored; the book holds just the
            // object, to show or hide the notice as a whole.
            Label(castLock, "Label", "Already cast this turn", 18, {1, 0.8f, 0.6f, 1});
            castLock->SetActive(false);
            book->CastLock = castLock;

            for (int i = 0; i < 4; ++i)
            {
                // Even indices go left and the first two go on top, so the order reads 0 and 1
                // above, 2 and 3 below. Cards of 200 by 170 at these centres leave 20 between
                // columns and between rows, and 5 to the page buttons below and to the cast notice
                // above.
                const float x = i % 2 == 0 ? -110.0f : 110.0f;
                const float y = i < 2 ? 80.0f : -110.0f;
                SceneObject* slotObject = SceneObject::Create("Slot" + std::to_string(i), object);
                Place(slotObject, {0.5f, 0.5f}, {200, 170}, {x, y});
                auto* slot = slotObject->AddComponent<SpellSlot>();
                SceneObject* graphics = SceneObject::Create("Spell", slotObject);
                Stretch(graphics);
                // The card takes the press for the slot's button.
                Fill(graphics, {0.85f, 0.78f, 0.6f, 1}, true);
                auto* header = graphics->AddComponent<Scripts::Runtime::Screens::GameCardHeader>();
                header->NameText = Label(graphics, "Name", "", 22, {0.15f, 0.1f, 0.05f, 1});
                slot->CardDetails = header;
                slot->Cost = Label(graphics, "Cost", "", 22, ManaColor);
                Place(slot->Cost->Owner(), {1, 1}, {50, 40}, {-4, -4});
                slot->m_SpellGraphics = graphics;
                // The empty face covers the same area as the spell's card and lies over it, so the
                // slot holds both objects in order to show one or the other. The cover comes last
                // and darkens whichever is beneath.
                SceneObject* empty = SceneObject::Create("Empty", slotObject);
                Stretch(empty);
                Fill(empty, {0.25f, 0.18f, 0.1f, 1});
                slot->m_EmptySlot = empty;
                SceneObject* cover = SceneObject::Create("Cover", slotObject);
                Stretch(cover);
                // The cover has no raycast, so a press passes through it to the card; on its own
                // it dims the spell but does not disable the button.
                Fill(cover, {0, 0, 0, 0.5f});
                cover->SetActive(false);
                slot->UnavailablePanel = cover;
                slot->m_SpellButton = slotObject->AddComponent<UI::Button>();
                // A spell picked for casting sounds its shimmer.
                Scripts::Runtime::Screens::AddEventSound(slotObject, Scripts::Runtime::Screens::TemplateClips::Spell);
                // Slots enter the list in reading order, so an index into it matches the position
                // on the page.
                book->m_SpellSlots.emplace_back(slot);
            }
            book->m_PreviousButton = TextButton(object, "Previous", "<", {0, 0}, {70, 50}, {10, 10});
            book->m_NextButton = TextButton(object, "Next", ">", {1, 0}, {70, 50}, {-10, 10});
            book->m_CloseButton = TextButton(object, "Close", "Close", {0.5f, 0}, {140, 50}, {0, 10});
            // The book starts closed. Being inactive, it neither draws nor catches taps although
            // it is the topmost child of the screen.
            object->SetActive(false);
            return book;
        }

        GameSettingsPanel* SettingsPanel(SceneObject* root, CombatScreen* screen)
        {
            SceneObject* object = SceneObject::Create("GameSettings", root);
            // Continues the row of Pass (16 to 106) and Skip (112 to 202) with the same gap of 6,
            // and its two 90 wide buttons are 6 apart as well. Moving or resizing one of these
            // means shifting the ones to its right.
            Place(object, {0, 0}, {186, 70}, {208, 16});
            auto* panel = object->AddComponent<GameSettingsPanel>();

            SceneObject* autoObject = SceneObject::Create("AutoFight", object);
            Place(autoObject, {0, 0.5f}, {90, 70}, {0, 0});
            Fill(autoObject, ButtonColor, true);
            Label(autoObject, "Label", "Auto", 22);
            auto* autoFight = autoObject->AddComponent<UI::Toggle>();
            SceneObject* check = SceneObject::Create("On", autoObject);
            Place(check, {1, 1}, {18, 18}, {-6, -6});
            // The toggle's graphic is the small green mark in the corner, so the mark alone shows
            // the state and the button's face stays as it is.
            autoFight->SetGraphic(Fill(check, {0.4f, 0.9f, 0.4f, 1}));
            // Both controls call the screen directly, which is why it is passed in; the settings
            // panel keeps references to them for its own use.
            autoFight->onValueChanged.Bind(screen, &CombatScreen::OnPlayer1AI);
            panel->AutoFightTogle = autoFight;

            SceneObject* speed = SceneObject::Create("Speed", object);
            Place(speed, {1, 0.5f}, {90, 70}, {0, 0});
            Fill(speed, ButtonColor, true);
            speed->AddComponent<UI::Button>()->onClick.Bind(screen, &CombatScreen::ToggleSpeed);
            panel->SpeedupButton = speed;
            panel->SpeedButtonLabel = Label(speed, "Label", "1x", 24);
            return panel;
        }

        CombatDebugPanel* DebugPanel(SceneObject* root)
        {
            SceneObject* object = SceneObject::Create("DebugPanel", root);
            // Level with the tops of the avatars and centred between them.
            Place(object, {0.5f, 1}, {160, 50}, {0, -112});
            auto* debug = object->AddComponent<CombatDebugPanel>();
            debug->KillAllButton = TextButton(object, "KillAll", "Kill all", {0.5f, 0.5f}, {160, 50}, {0, 0});
            return debug;
        }

        DisloveEffect* DeathOverlay(SceneObject* root)
        {
            SceneObject* object = SceneObject::Create("UnitIconOverlay", root);
            // Spans the whole screen so that the icons can be placed anywhere on it. It has no
            // image, so it does not catch taps itself.
            Stretch(object);
            auto* overlay = object->AddComponent<DisloveEffect>();
            // Makes one hidden, centred icon carrying its own death animation. The two calls
            // differ in width alone, 60 against 120, both 60 high, and the overlay holds one of
            // each.
            const auto icon = [object](const char* name, Vector2 size)
            {
                SceneObject* iconObject = SceneObject::Create(name, object);
                Place(iconObject, {0.5f, 0.5f}, size, {0, 0});
                iconObject->AddComponent<Scripts::UI::AnimationUnitDead>();
                auto* image = Fill(iconObject, {1, 1, 1, 0.8f});
                iconObject->SetActive(false);
                return image;
            };
            overlay->SingletIcon = icon("Singlet", {60, 60});
            overlay->DoubleIcon = icon("Double", {120, 60});
            return overlay;
        }

        Scripts::Runtime::Effects::TextInfoPrefabPool* KillTexts(SceneObject* root)
        {
            SceneObject* object = SceneObject::Create("GridInfoText", root);
            Stretch(object);
            // The pool's single prototype is an ordinary child kept inactive, not a separate
            // template, so it must stay in place under the pool and stay hidden.
            auto* pool = object->AddComponent<Scripts::Runtime::Effects::TextInfoPrefabPool>();
            SceneObject* label = SceneObject::Create("Label", object);
            Place(label, {0.5f, 0.5f}, {200, 50}, {0, 0});
            auto* effect = label->AddComponent<Scripts::Runtime::Effects::TextEffect>();
            // The text goes on the same object as the effect, so Label is not used here: it would
            // have put the text on a child.
            auto* text = label->AddComponent<UI::Text>();
            text->SetFontSize(30);
            text->SetAlignment(UI::TextAnchor::MiddleCenter);
            text->SetRaycastTarget(false);
            effect->m_Text = text;
            label->SetActive(false);
            pool->EffectsPrefabs.push_back(effect);
            return pool;
        }

        // One icon of a unit's buffs: its picture, the turns left and a frame in the buff's colour.
        Scripts::UI::BuffIconPanel* BuffRow(SceneObject* parent)
        {
            SceneObject* iconTemplate = SceneObject::CreateTemplate("BuffIcon");
            // A 32 unit picture centred in 40 leaves 4 of the frame visible all round.
            Place(iconTemplate, {0, 0.5f}, {40, 40}, {0, 0});
            auto* icon = iconTemplate->AddComponent<Scripts::UI::BuffIcon>();
            SceneObject* frame = SceneObject::Create("Frame", iconTemplate);
            Stretch(frame);
            // White, so that a colour applied to the frame later comes through unchanged. It also
            // takes the press for the icon's button, which sits on the object above it.
            Fill(frame, Color::White(), true);
            icon->ColorizedGraphjics.emplace_back(frame);
            SceneObject* picture = SceneObject::Create("Icon", iconTemplate);
            Place(picture, {0.5f, 0.5f}, {32, 32}, {0, 0});
            icon->Icon = Fill(picture, {0.2f, 0.2f, 0.25f, 1});
            icon->Duration = Label(iconTemplate, "Turns", "", 16);
            iconTemplate->AddComponent<UI::Button>()->onClick.Bind(icon, &Scripts::UI::BuffIcon::Click);

            SceneObject* rowObject = SceneObject::Create("Buffs", parent);
            Place(rowObject, {0, 0}, {400, 44}, {10, 10});
            // The row is also its panel's PanelContent, so icons put there are laid out by this
            // component, 4 apart. Nine of them take 9 * 40 + 8 * 4 = 392 of the 400 units.
            Row(rowObject, 4);
            auto* row = rowObject->AddComponent<Scripts::UI::BuffIconPanel>();
            row->Prefab = icon;
            row->PanelContent = rowObject;
            return row;
        }

        // The details of a unit whose portrait in the turn order was tapped, hidden (scaled to
        // nothing) until then.
        UnitInfoPanel* UnitInfo(SceneObject* root)
        {
            SceneObject* object = SceneObject::Create("UnitInfo", root);
            Place(object, {0.5f, 0.5f}, {420, 300}, {0, 60});
            // Raycasts on, so a tap on the panel does not reach the field or controls behind it.
            Fill(object, PanelColor, true);
            auto* info = object->AddComponent<UnitInfoPanel>();

            SceneObject* detailsObject = SceneObject::Create("Details", object);
            // The details fill the upper half of the 300 high panel. The lower half is stacked
            // from the bottom: icon rows at 10 to 54, the health bar at 62 to 88, and the stack
            // and level lines at 96 to 126.
            Place(detailsObject, {0, 1}, {420, 150}, {0, 0});
            auto* details = detailsObject->AddComponent<UnitDetailsPanel>();
            details->NameText = Label(detailsObject, "Name", "", 26, BookColor);
            Place(details->NameText->Owner(), {0.5f, 1}, {400, 40}, {0, -6});
            SceneObject* statsObject = SceneObject::Create("Stats", detailsObject);
            Place(statsObject, {0, 0}, {420, 100}, {0, 0});
            auto* stats = statsObject->AddComponent<Scripts::Runtime::Screens::UnitStatsPanel>();
            stats->DamageText = Label(statsObject, "Damage", "", 20);
            Place(stats->DamageText->Owner(), {0.5f, 1}, {400, 30}, {0, 0});
            stats->PowerText = Label(statsObject, "Power", "", 20);
            Place(stats->PowerText->Owner(), {0.5f, 1}, {400, 30}, {0, -32});
            details->StatsPanel = stats;
            info->UnitDetails = details;

            info->StackText = Label(object, "Stack", "", 22);
            Place(info->StackText->Owner(), {0, 0}, {200, 30}, {10, 96});
            info->LevelText = Label(object, "Level", "", 22);
            Place(info->LevelText->Owner(), {1, 0}, {200, 30}, {-10, 96});
            SceneObject* bar = SceneObject::Create("HealthBar", object);
            Place(bar, {0.5f, 0}, {400, 26}, {0, 62});
            Fill(bar, {0.1f, 0.1f, 0.15f, 1});
            SceneObject* fillObject = SceneObject::Create("Fill", bar);
            Stretch(fillObject);
            info->HealthFill = Fill(fillObject, {0.3f, 0.75f, 0.3f, 1});
            info->HealthFill->SetType(UI::Image::Type::Filled);
            info->HealthFill->SetFillMethod(UI::Image::FillMethod::Horizontal);
            info->HealthText = Label(bar, "Health", "", 18);
            // Registers the panel's own background as the image that takes the side's colour, with
            // PlayerColors below as the source; PanelColor is what it has until then.
            info->PlayerColored.emplace_back(object->GetComponent<UI::Image>());
            info->PlayerColors = PlayerColors();
            info->BuffIconPanel = BuffRow(object);

            SceneObject* abilityTemplate = SceneObject::CreateTemplate("Ability");
            Place(abilityTemplate, {0, 0.5f}, {40, 40}, {0, 0});
            auto* ability = abilityTemplate->AddComponent<Scripts::Runtime::Screens::AbilityPrefab>();
            ability->Icon = Fill(abilityTemplate, {0.6f, 0.5f, 0.9f, 1}, true);
            abilityTemplate->AddComponent<UI::Button>()->onClick.Bind(ability,
                                                                      &Scripts::Runtime::Screens::AbilityPrefab::Click);
            SceneObject* abilitiesObject = SceneObject::Create("Abilities", object);
            // Anchored bottom right, on the same line as the buffs. Four icons of 40 with gaps of
            // 4 take 172 of the 180 units.
            Place(abilitiesObject, {1, 0}, {180, 44}, {-10, 10});
            Row(abilitiesObject, 4);
            auto* abilities = abilitiesObject->AddComponent<Scripts::Runtime::Screens::AbilitiesPanel>();
            abilities->Prefab = ability;
            abilities->PanelContent = abilitiesObject;
            info->Abilities = abilities;
            // Scaled to nothing but still active, unlike the book and the popup: whatever opens it
            // has to restore the scale, and a call to SetActive(true) would not make it appear.
            object->GetTransform()->SetLocalScale({0, 0, 1});
            return info;
        }

        // The attack-preview cards, one placed over each targeted unit.
        UnitTargettingPanel* Targeting(SceneObject* root)
        {
            SceneObject* object = SceneObject::Create("Targeting", root);
            Stretch(object);
            auto* panel = object->AddComponent<UnitTargettingPanel>();
            SceneObject* cardTemplate = SceneObject::CreateTemplate("AttackInfo");
            // The card itself has no size and marks the target's point; what is seen is the body
            // below, offset from it. Moving the card therefore never has to account for the body's
            // size.
            Place(cardTemplate, {0.5f, 0.5f}, {0, 0}, {0, 0});
            auto* card = cardTemplate->AddComponent<AttackInfoScript>();
            SceneObject* body = SceneObject::Create("Info", cardTemplate);
            // On the target's own cell, over the upper part of its figure and clear of its count
            // below: a card reaching past the cell would hide the unit standing next to it.
            card->InfoPanel = Place(body, {0.5f, 0.5f}, {58, 36}, {0, 9});
            Fill(body, {0.1f, 0.08f, 0.08f, 0.75f});
            // Returns the row together with its text, so that the script can hide a whole line as
            // well as write its number. With rows 18 high, offsets of -1 and -18 put the damage at
            // 1 to 19 and the deaths at 18 to 36 below the top, which fills the 36 high body.
            const auto row = [body](const char* name, float y, Color color)
            {
                SceneObject* rowObject = SceneObject::Create(name, body);
                Place(rowObject, {0.5f, 1}, {56, 18}, {0, y});
                return std::pair{rowObject, Label(rowObject, "Value", "", 16, color)};
            };
            const auto [damageRow, damage] = row("Damage", -1, {1, 0.85f, 0.5f, 1});
            const auto [deathRow, deaths] = row("Deaths", -18, {1, 0.5f, 0.45f, 1});
            card->DamageRow = damageRow;
            card->DamageStat = damage;
            card->DeathRow = deathRow;
            card->DeathStat = deaths;
            cardTemplate->SetActive(false);
            panel->TargetedInfoPrefab = card;
            panel->InfoPoolSize = 8;
            return panel;
        }

        // Under every unit on the field: its stack count on a plate of its side's colour, and the
        // health of its top creature.
        UnitViewsPanel* UnitViews(SceneObject* root)
        {
            // Shared by the badge, the plate and the health bar so that their edges line up. In
            // height, the plate's 20 at the top and the bar's 6 at the bottom add up to the
            // badge's 26 exactly.
            constexpr float Width = 46;
            SceneObject* object = SceneObject::Create("UnitViews", root);
            Stretch(object);
            auto* panel = object->AddComponent<UnitViewsPanel>();
            SceneObject* badgeObject = SceneObject::CreateTemplate("UnitView");
            Place(badgeObject, {0.5f, 0.5f}, {Width, 26}, {0, 0});
            auto* badge = badgeObject->AddComponent<UnitViewBadge>();
            SceneObject* plate = SceneObject::Create("Plate", badgeObject);
            Place(plate, {0.5f, 1}, {Width, 20}, {0, 0});
            badge->Plate = Fill(plate, SideColors[0]);
            badge->StackCount = Label(plate, "Count", "", 16);
            SceneObject* bar = SceneObject::Create("Health", badgeObject);
            Place(bar, {0.5f, 0}, {Width, 6}, {0, 0});
            Fill(bar, {0.08f, 0.08f, 0.1f, 1});
            SceneObject* fillObject = SceneObject::Create("Fill", bar);
            Stretch(fillObject);
            auto* fill = Fill(fillObject, HealthColor);
            fill->SetType(UI::Image::Type::Filled);
            fill->SetFillMethod(UI::Image::FillMethod::Horizontal);
            fill->SetFillOrigin(0);
            // Starts full, where the mana bar starts empty, so a new badge shows a healthy unit
            // until its amount is set.
            fill->SetFillAmount(1);
            badge->HealthFill = fill;
            panel->BadgePrefab = badge;
            panel->PlayerColors = PlayerColors();
            // Puts the badge's centre 24 below the unit's point, so it covers 11 to 37 below.
            // Measured from the same point, the attack card's lower edge is at 9 below, which
            // leaves 2 between them; change either with the other in mind.
            panel->Offset = {0, -24};
            return panel;
        }

        // The battle log: a strip under the turn order, between the two heroes' avatars, that
        // rolls out over the field.
        BattleInfoPanel* BattleLog(SceneObject* root)
        {
            // Clear of the avatars (84 wide, 12 from the edges).
            constexpr float BesideTheAvatars = 104;
            SceneObject* object = SceneObject::Create("BattleLog", root);
            auto* rect = object->AddComponent<UI::LayoutRect>();
            rect->SetAnchorMin({0, 0.85f});
            rect->SetAnchorMax({1, 0.875f});
            // The side anchors span the parent, so a negative size delta narrows the strip: 104 at
            // each side is the avatar's 12 + 84 plus a gap of 8. On a parent 720 wide the log is
            // 720 - 208 = 512 wide. Its height comes from the anchors alone, 2.5% of the parent's.
            rect->SetSizeDelta({-2 * BesideTheAvatars, 0});
            Fill(object, PanelColor);
            auto* log = object->AddComponent<BattleInfoPanel>();
            log->m_Rect = rect;
            log->BattleInfoText = Label(object, "Text", "", 18);
            log->BattleInfoText->SetAlignment(UI::TextAnchor::UpperLeft);
            auto* textRect = log->BattleInfoText->Owner()->GetComponent<UI::LayoutRect>();
            // Insets the stretched text by 16 at the sides and 8 at top and bottom; being offsets,
            // these margins hold when the strip changes its height.
            textRect->SetOffsetMin({16, 8});
            textRect->SetOffsetMax({-16, -8});
            SceneObject* toggle = SceneObject::Create("Rollout", object);
            // Anchored to the log's bottom edge, so the button travels with that edge as the log
            // grows or shrinks.
            Place(toggle, {0.5f, 0}, {90, 24}, {0, 0});
            Fill(toggle, ButtonColor, true);
            UI::Text* caption = Label(toggle, "Label", "Log", 16);
            // Gives up the rightmost 22 units, the arrow's width, and centres the caption in what
            // remains.
            caption->Owner()->GetComponent<UI::LayoutRect>()->SetOffsetMax({-22, 0});
            // Only the arrow turns over while the log is out; the caption stays upright.
            SceneObject* arrow = SceneObject::Create("Arrow", toggle);
            // The pivot goes back to the middle so that the arrow turns about its own centre; with
            // the pivot Place sets, it would swing around its right edge.
            Place(arrow, {1, 0.5f}, {22, 24}, {-4, 0})->SetPivot({0.5f, 0.5f});
            Label(arrow, "Label", "\u25BC", 12);
            log->ArrowGraphic = arrow->GetTransform();
            toggle->AddComponent<UI::Button>()->onClick.Bind(log, &BattleInfoPanel::ToggleRollout);
            return log;
        }

        // The screen component has to exist before the controls, since Pass, Skip and the settings
        // bind their handlers to it. The loop at the end calls Owner() on the stored panels and
        // buttons without a null check, so it must come after the assignments that fill those
        // fields.
        SceneObject* BuildCombatScreen()
        {
            SceneObject* root = SceneObject::CreateTemplate("CombatScreen");
            // Inactive before anything is added, so that no half-wired panel is live while the
            // tree is being put together.
            root->SetActive(false);
            Stretch(root);
            auto* group = root->AddComponent<UI::AlphaGroup>();
            auto* screen = root->AddComponent<CombatScreen>();
            screen->m_CanvasGroup = group;

            screen->UnitOrderPanel = TurnStrip(root);
            // The returned panel is not kept, as it lives on as a component of its own object. Its
            // early place in the order keeps the unit plates under the attack cards, the log and
            // the controls.
            UnitViews(root);
            screen->TargettingPanel = Targeting(root);
            screen->BattleInfoPanel = BattleLog(root);
            // The index in PlayersPanels equals the side, 0 for "You" and 1 for "Foe", so these
            // two lines must keep their order.
            screen->PlayersPanels.emplace_back(HeroHeader(root, 0));
            screen->PlayersPanels.emplace_back(HeroHeader(root, 1));
            screen->DebugPanel = DebugPanel(root);
            screen->GridInfoText = KillTexts(root);
            screen->UnitIconOverlay = DeathOverlay(root);

            screen->Pass = TextButton(root, "Pass", "Pass", {0, 0}, {90, 70}, {16, 16});
            screen->Pass->onClick.Bind(screen, &CombatScreen::PassUnit);
            screen->Skip = TextButton(root, "Skip", "Skip", {0, 0}, {90, 70}, {112, 16});
            screen->Skip->onClick.Bind(screen, &CombatScreen::SkipUnit);
            screen->GameSettings = SettingsPanel(root, screen);
            screen->SpellBookButton = BookButton(root);

            // The caption is fixed and its label is not stored; the screen keeps the whole object
            // to show and hide.
            SceneObject* popup = SceneObject::Create("InfoPopup", root);
            Place(popup, {0.5f, 0.5f}, {320, 70}, {0, 200});
            Fill(popup, PanelColor);
            Label(popup, "Label", "Turn ended", 30, BookColor);
            popup->SetActive(false);
            screen->InfoPopup = popup;

            // Made after the controls so that the open panel covers them, and before the spell
            // book, which covers it in turn.
            screen->UnitDetailsPanel = UnitInfo(root);

            // Over everything else, so that an open book covers the controls.
            screen->SpellBookBookPanel = SpellBook(root);

            // What SetUiVisible hides: the controls, not the kill texts or the book.
            for (Engine::Component* element : std::initializer_list<Engine::Component*>{
                     screen->UnitOrderPanel.Get(), screen->PlayersPanels[0].Get(), screen->PlayersPanels[1].Get(),
                     screen->Pass.Get(), screen->Skip.Get(), screen->GameSettings.Get(), screen->SpellBookButton.Get()})
                screen->UIelemnts.emplace_back(element->Owner());
            return root;
        }
    } // namespace

    // Hands the registry the builder function, not a tree built here. It has to run before the
    // screen is looked up by CombatScreen::TemplateAddress.
    void RegisterCombatScreenContent()
    {
        Engine::TemplateRegistry::Register(CombatScreen::TemplateAddress, &BuildCombatScreen, true);
    }
} // namespace Scripts::UI::CombatScreen
