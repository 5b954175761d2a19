/*
 * Builds and runs the popup that explains how arenas are climbed. The template is assembled in
 * code, with a dimmed canvas, a panel, a caption, the rule lines and an OK button, and is
 * registered under its address. Showing the popup binds the button, hiding it unbinds it, and a
 * click asks the screen holder to close the popup by its ID.
 */
#include "game/BattleHub/ArenaInfoPopup.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"

namespace Scripts::Runtime::Screens
{
    namespace
    {
        // A label that shows its term's text; the English words stay as the fallback.
        Engine::UI::Text* TermLabel(Engine::SceneObject* parent, const char* name, const char* term,
                                    const char* english, int size, Engine::Vector2 anchorMin = {0, 0},
                                    Engine::Vector2 anchorMax = {1, 1})
        {
            // The English text is set first, so the label already has words before the localising
            // component gets its term.
            Engine::UI::Text* label = TemplateLabel(parent, name, english, size, anchorMin, anchorMax);
            label->Owner()->AddComponent<Engine::LocalizedText>()->SetTerm(term);
            return label;
        }
    } // namespace

    void ArenaInfoPopup::OnShow(bool isOnTop)
    {
        (void)isOnTop;
        // Bound only while shown: a reused popup never holds the listener twice.
        if (Engine::UI::Button* close = m_CloseButton.Get())
        {
            // Removal before adding covers two shows without a hide between them; otherwise one
            // click would call Close twice.
            close->onClick.RemoveListener(Engine::Delegate<void()>(this, &ArenaInfoPopup::Close));
            close->onClick.AddListener(Engine::Delegate<void()>(this, &ArenaInfoPopup::Close));
        }
    }

    void ArenaInfoPopup::OnHide(bool stayOnStack, bool isOnTop)
    {
        (void)stayOnStack;
        (void)isOnTop;
        // Removal uses a newly built delegate, so it depends on delegates with the same object and
        // method comparing equal.
        if (Engine::UI::Button* close = m_CloseButton.Get())
            close->onClick.RemoveListener(Engine::Delegate<void()>(this, &ArenaInfoPopup::Close));
    }

    void ArenaInfoPopup::Close()
    {
        // The holder owns the stack of screens, so the popup goes through it and does not hide
        // itself; without a holder the click does nothing.
        if (auto* holder = GetScreenHolder())
            holder->Close(ID);
    }

    Engine::SceneObject* ArenaInfoPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("ArenaInfoPopup");
        auto* popup = AddPopupOverCanvas<ArenaInfoPopup>(root);
        // The hub stays in sight under the dimmed backdrop.
        popup->m_IsTransparentScreen = true;
        // Anchors are fractions of the parent: the panel takes the middle 84% of the width and
        // half of the height.
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.08f, 0.25f}, {0.92f, 0.75f}, {0.2f, 0.24f, 0.32f, 1})->Owner();
        TermLabel(panel, "Caption", "ArenaInfo/Caption", "Arenas", 34, {0, 0.84f}, {1, 0.97f})
            ->SetColor({1, 0.85f, 0.3f, 1});
        struct Line
        {
            const char* Term;
            const char* English;
        };
        const Line lines[] = {
            {"ArenaInfo/Rules_1", "Win battles to earn trophies."},
            {"ArenaInfo/Rules_2", "Enough trophies take you"},
            {"ArenaInfo/Rules_3", "up to the next arena."},
            {"ArenaInfo/Rules_4", "A new arena brings a chest"},
            {"ArenaInfo/Rules_5", "and unlocks new cards."},
            {"ArenaInfo/Rules_6", "Lost battles may drop you back."},
        };
        // Each line is 0.085 high with a gap of 0.01. The first spans 0.715 to 0.8 and the sixth
        // 0.24 to 0.325, just above the button, whose top is at 0.2. A seventh would span 0.145 to
        // 0.23 and overlap it.
        float top = 0.8f;
        for (const Line& line : lines)
        {
            TermLabel(panel, "Line", line.Term, line.English, 22, {0.04f, top - 0.085f}, {0.96f, top});
            top -= 0.095f;
        }
        Engine::UI::Image* close = TemplateBox(panel, "Close", {0.3f, 0.05f}, {0.7f, 0.2f}, {0.3f, 0.55f, 0.3f, 1});
        TermLabel(close->Owner(), "Label", "Button/OK", "OK", 26);
        AddEventSound(close->Owner(), TemplateClips::Tap);
        // OnShow and OnHide reach the button through this field alone; left unset, the popup would
        // show but its button would not close it.
        popup->m_CloseButton = close->Owner()->AddComponent<Engine::UI::Button>();
        return root;
    }

    void ArenaInfoPopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &ArenaInfoPopup::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Screens
