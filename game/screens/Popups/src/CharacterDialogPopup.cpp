/*
 * Plays a two-sided conversation line by line and closes the popup after the last line.
 * OnSetupBeforeShow must store the data before OnShow starts PlayDialog, which awaits ShowOneLine
 * for one line after another; that in turn ends in WaitForButton. A press reaches the waiting
 * coroutine through m_Tap, a completion source that exists while a line waits, and m_ButtonClicked
 * remembers a press that found no wait. m_Reading holds the cancellation source of the current
 * showing, so OnCleanUp or a new OnShow can stop an older run. BuildTemplate creates the objects
 * whose references the other methods use.
 */
#include "game/Popups/CharacterDialogPopup.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/async/Awaiters.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Time.h"
#include "game/Popups/CharacterDialogDefinition.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"

#include <cstdint>
#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    void CharacterDialogDefinition::RegisterType()
    {
        Engine::DataAssetTypes::RegisterOnce<CharacterDialogDefinition>("CharacterDialogDefinition");
    }

    void CharacterDialogPopup::Initialize(Boothstrap::IZelvanGameContext&)
    {
        if (Engine::UI::Button* button = m_ContinueButton.Get())
            button->onClick.AddListener(Engine::Delegate<void()>(this, &CharacterDialogPopup::ButtonClicked));
    }

    void CharacterDialogPopup::DeInitialize()
    {
        // The delegate is built afresh here, so it has to name the same object and method as the
        // one Initialize added, or the listener would stay on the button.
        if (Engine::UI::Button* button = m_ContinueButton.Get())
            button->onClick.RemoveListener(Engine::Delegate<void()>(this, &CharacterDialogPopup::ButtonClicked));
    }

    Engine::Task<> CharacterDialogPopup::OnSetupBeforeShow(CharacterDialogData data)
    {
        m_DialogData = std::move(data);
        co_return;
    }

    void CharacterDialogPopup::OnShow(bool)
    {
        // A reading left behind by a popup closed early must not take this showing's taps.
        if (*m_Reading)
            (*m_Reading)->Cancel();
        *m_Reading = std::make_unique<Engine::CancellationTokenSource>();
        // Started without waiting, so the dialog runs on over later frames. The new source must
        // already be in m_Reading, because PlayDialog takes its token from there in its first
        // statement.
        PlayDialog().Forget();
    }

    void CharacterDialogPopup::OnCleanUp()
    {
        // Stops what watches the token: the delay before the first line and the frame wait after a
        // tap. The wait for the tap itself takes no token, so it is ended separately below.
        if (*m_Reading)
            (*m_Reading)->Cancel();
        if (!*m_Tap)
            return;
        // Copied out and the member emptied before the cancel, so code that resumes inside the
        // call finds no pending tap.
        Engine::TaskCompletionSource<> tap = **m_Tap;
        m_Tap->reset();
        tap.TrySetCanceled();
    }

    void CharacterDialogPopup::ButtonClicked()
    {
        // Set even when nothing waits yet: WaitForButton then returns at once instead of losing
        // the press. ShowOneLine clears it at the start of a line, so a press does not carry over
        // into the next one.
        m_ButtonClicked = true;
        if (!*m_Tap)
            return;
        // Let go first: the reading goes on inside the call below and may wait for the next tap.
        Engine::TaskCompletionSource<> tap = **m_Tap;
        m_Tap->reset();
        tap.TrySetResult();
    }

    // An empty reference is passed over, so a layout may lack one of these objects.
    void CharacterDialogPopup::SetActive(const Engine::ObjectRef<Engine::SceneObject>& object, bool active)
    {
        if (Engine::SceneObject* target = object.Get())
            target->SetActive(active);
    }

    void CharacterDialogPopup::SetIcon(Engine::Transient<std::unique_ptr<AddressableImage>>& loader,
                                       const Engine::ObjectRef<Engine::UI::Image>& image,
                                       const Engine::AssetRef& sprite)
    {
        Engine::UI::Image* target = image.Get();
        if (target == nullptr)
            return;
        // One loader is made per side on first use and kept for later calls. The sprite is set
        // without waiting, so the dialog does not stand still until the picture is there.
        if (!*loader)
            *loader = std::make_unique<AddressableImage>(target);
        (*loader)->Set(sprite).Forget();
    }

    Engine::Task<> CharacterDialogPopup::PlayDialog()
    {
        // Taken once and handed down by value. When a later showing replaces the source in
        // m_Reading, this run still holds the token of its own source and so still sees that one
        // cancelled.
        const Engine::CancellationToken token = (*m_Reading)->Token();
        // The lines are read from a copy: the next showing replaces the data.
        const CharacterDialogData data = m_DialogData;
        // The icon keys decide which sides are up only until the first line: ShowOneLine then
        // switches both containers by speaker, with or without an icon.
        const bool hasPlayerIcon = !data.PlayerIcon.Key().empty();
        const bool hasOpponentIcon = !data.OpponentIcon.Key().empty();
        SetIcon(m_PlayerSprite, m_PlayerIcon, data.PlayerIcon);
        SetActive(m_PlayerIconContainer, hasPlayerIcon);
        SetIcon(m_OpponentSprite, m_OpponentIcon, data.OpponentIcon);
        SetActive(m_OpponentIconContainer, hasOpponentIcon);
        if (Engine::UI::Text* name = m_PlayerNameText.Get())
            name->SetText(data.PlayerNameLoc.GetTranslation());
        if (Engine::UI::Text* name = m_OpponentNameText.Get())
            name->SetText(data.OpponentNameLoc.GetTranslation());
        if (Engine::UI::Button* button = m_ContinueButton.Get())
            button->Owner()->SetActive(false);
        SetActive(m_InputBlocker, true);
        SetActive(m_TapToContinueText, false);

        bool firstLine = true;
        // Lines play strictly in turn. For three lines firstLine is true, false, false, so the
        // opening delay can apply to the first alone. With no lines the loop is skipped and the
        // popup closes straight away.
        for (const CharacterDialogLine& line : data.DialogLines)
        {
            co_await ShowOneLine(line, firstLine, token);
            firstLine = false;
        }
        CloseScreen();
    }

    // Locks input, shows the line, starts its sound, perhaps delays, then unlocks and waits for
    // the press. The parameters are taken by value so the coroutine has its own copies across its
    // waits.
    Engine::Task<> CharacterDialogPopup::ShowOneLine(CharacterDialogLine line, bool firstLine,
                                                     Engine::CancellationToken token)
    {
        SetActive(m_TapToContinueText, false);
        m_ButtonClicked = false;
        if (Engine::UI::Button* button = m_ContinueButton.Get())
            button->Owner()->SetActive(false);
        SetActive(m_InputBlocker, true);

        // Exactly one side is up per line. The other side's text keeps its old words, which stay
        // unseen until that side speaks again and gets new ones.
        SetActive(m_PlayerIconContainer, line.IsPlayer);
        SetActive(m_OpponentIconContainer, !line.IsPlayer);
        if (Engine::UI::Text* text = (line.IsPlayer ? m_PlayerText : m_EnemyText).Get())
            text->SetText(line.DialogLineLoc.GetTranslation());

        // A line with an empty clip key is shown without sound.
        if (!line.AudioClip.Key().empty())
            Engine::Audio::SoundManager::PlayEffect(line.AudioClip.Key(), false, 0,
                                                    Engine::Audio::SoundManager::Default,
                                                    Engine::Audio::SoundManager::Default);

        // Whole seconds only: a delay below one second does not hold the first line back.
        const int32_t delay = Engine::MathCs::TruncToInt(m_LineDelay);
        // A delay of 1.9 becomes 1, while 0.9 becomes 0 and is skipped, as is a negative value.
        if (firstLine && delay > 0)
            co_await Engine::Delay(delay, token);

        // Nothing is awaited between showing the button and WaitForButton, so the line becomes
        // tappable and starts waiting in one go.
        SetActive(m_TapToContinueText, true);
        if (Engine::UI::Button* button = m_ContinueButton.Get())
            button->Owner()->SetActive(true);
        SetActive(m_InputBlocker, false);
        co_await WaitForButton(token);
    }

    Engine::Task<> CharacterDialogPopup::WaitForButton(Engine::CancellationToken token)
    {
        if (m_ButtonClicked)
            co_return;
        // Read before the wait, because NextUpdateAfter needs the frame in which waiting began and
        // not the one in which the tap came.
        const int64_t began = Engine::Time::FrameCount();
        *m_Tap = Engine::TaskCompletionSource<>();
        // The task is held in a local because ButtonClicked and OnCleanUp empty m_Tap before they
        // complete the source; the member must not be used after this point.
        const Engine::Task<> tapped = (*m_Tap)->GetTask();
        co_await tapped;
        // Goes on where a wait that looked at the tap once a frame would.
        co_await Engine::NextUpdateAfter(began, token);
    }

    Engine::SceneObject* CharacterDialogPopup::BuildTemplate()
    {
        constexpr Engine::Color SideColor{0.16f, 0.18f, 0.24f, 1};
        constexpr Engine::Color NameColor{1, 0.85f, 0.3f, 1};
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CharacterDialogPopup");
        auto* popup = AddPopupOverCanvas<CharacterDialogPopup>(root);
        popup->m_IsTransparentScreen = true;

        // One side each: its portrait and name at its own edge, its line beside them. Only the
        // speaking side is up, so the two never show at once.
        const auto side = [&](const char* name, bool left, Engine::ObjectRef<Engine::UI::Image>& icon,
                              Engine::ObjectRef<Engine::UI::Text>& speaker, Engine::ObjectRef<Engine::UI::Text>& text)
        {
            Engine::SceneObject* container =
                TemplateBox(root, name, {0.03f, 0.14f}, {0.97f, 0.44f}, SideColor)->Owner();
            // The sides mirror each other: the left portrait spans 0.02 to 0.3 with its line at
            // 0.33 to 0.97, the right one 0.7 to 0.98 with its line at 0.03 to 0.67.
            const float iconMin = left ? 0.02f : 0.7f;
            const float iconMax = left ? 0.3f : 0.98f;
            Engine::UI::Image* portrait =
                TemplateBox(container, "Icon", {iconMin, 0.26f}, {iconMax, 0.96f}, {1, 1, 1, 1});
            portrait->SetRaycastTarget(false);
            // The last three parameters are the popup's own fields taken by reference, so these
            // assignments are what connects the new objects to it.
            icon = portrait;
            speaker = TemplateLabel(container, "Name", "", 22, {iconMin, 0.04f}, {iconMax, 0.24f});
            speaker.Get()->SetColor(NameColor);
            text =
                TemplateLabel(container, "Line", "", 24, {left ? 0.33f : 0.03f, 0.06f}, {left ? 0.97f : 0.67f, 0.94f});
            return container;
        };
        popup->m_PlayerIconContainer =
            side("PlayerSide", true, popup->m_PlayerIcon, popup->m_PlayerNameText, popup->m_PlayerText);
        popup->m_OpponentIconContainer =
            side("OpponentSide", false, popup->m_OpponentIcon, popup->m_OpponentNameText, popup->m_EnemyText);

        // The owner is kept instead of the text, since the prompt is switched on and off as a
        // whole object.
        popup->m_TapToContinueText =
            TemplateLabel(root, "TapToContinue", "Tap to continue", 22, {0.05f, 0.06f}, {0.58f, 0.12f})->Owner();
        Engine::SceneObject* next =
            TemplateBox(root, "Continue", {0.62f, 0.06f}, {0.95f, 0.12f}, {0.3f, 0.55f, 0.3f, 1})->Owner();
        popup->m_ContinueButton = next->AddComponent<Engine::UI::Button>();
        AddEventSound(next, TemplateClips::Tap);
        TemplateLabel(next, "Label", "Continue", 24);

        // Over everything while a line starts, so no tap reaches the screens below either.
        Engine::SceneObject* blocker = TemplateBox(root, "InputBlocker", {0, 0}, {1, 1}, {0, 0, 0, 0})->Owner();
        // Starts hidden; PlayDialog and ShowOneLine raise it while a line is being set up.
        blocker->SetActive(false);
        popup->m_InputBlocker = blocker;
        return root;
    }

    void CharacterDialogPopup::RegisterTemplate()
    {
        // Hands over the builder function, so no object is created by registering.
        Engine::TemplateRegistry::Register(TemplateAddress, &CharacterDialogPopup::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Screens::Popups
