/*
 * Puts the battle hub on screen from a registered template and tells listeners which screen is on
 * top. RegisterScreenTemplates has to run before ShowFirstScreen, which builds the template,
 * instantiates it and passes the result to SetTop. Show only writes a line about the request.
 * ScreenHolderLocator finds the holder in the current world for services that need its transform.
 */
#include "game/Screens/ZelvanScreenHolder.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"
#include "game/BoothstrapCore/StandIns.h"

namespace Scripts::Runtime::Screens
{
    Engine::Task<> ZelvanScreenHolder::ShowFirstScreen(Engine::CancellationToken token)
    {
        // This is not a coroutine, so cancellation throws straight out of the call, while an
        // unregistered template comes back as a failed task.
        token.ThrowIfCancellationRequested();
        const Engine::TemplateRegistry::Entry* entry = Engine::TemplateRegistry::Find(BattleHubScreen);
        if (entry == nullptr)
            return Engine::Task<>::FromException(std::make_exception_ptr(
                std::runtime_error(std::string("The screen template '") + BattleHubScreen + "' is not registered.")));
        // Build makes a new object that serves only as the source of the copy, so it is destroyed
        // as soon as the copy exists.
        Engine::SceneObject* original = entry->Build();
        Engine::SceneObject* parent = m_ScreenParent.Get();
        // Without a screen parent the screen goes under the holder's own object.
        Engine::SceneObject* screen = Engine::Instantiate(original, parent != nullptr ? parent : Owner());
        Engine::DestroyNow(original);
        screen->SetActive(true);
        SetTop(BattleHubScreen, screen);
        return Engine::Task<>::CompletedTask();
    }

    Engine::Task<> ZelvanScreenHolder::Show(const std::string& id, const void*, bool addOnTop,
                                            Engine::CancellationToken token)
    {
        // Neither the top screen nor its change event is touched here, so listeners hear nothing
        // of this request.
        token.ThrowIfCancellationRequested();
        Boothstrap::StandIns::Say("screens", "the real screen holder would show '" + id + "'" +
                                                 (addOnTop ? " on top of the stack" : "") +
                                                 "; the screen does not exist yet (stand-in)");
        return Engine::Task<>::CompletedTask();
    }

    void ZelvanScreenHolder::SetTop(const std::string& id, Engine::SceneObject* screen)
    {
        // Copied before the overwrite, as the event reports both names. The new name and object
        // are stored before Invoke, so a listener that reads them already sees the new screen.
        const std::string previous = *m_Top;
        *m_Top = id;
        *m_TopObject = screen;
        m_OnScreenChange->Invoke(previous, id);
    }

    // Searches on each call instead of caching, so the answer follows the current world. Null when
    // there is no world or no holder in it.
    ZelvanScreenHolder* ScreenHolderLocator::GetScreenHolder() const
    {
        Engine::World* world = Engine::World::Current();
        return world != nullptr ? world->FindObjectOfType<ZelvanScreenHolder>() : nullptr;
    }

    namespace
    {
        // With no extra size and no offset, the rectangle is exactly the box between the anchors.
        // Anchors {0.2, 0.3} and {0.8, 0.46} in a 1000 by 1000 parent give 600 by 160. It adds the
        // LayoutRect itself, so call it once per object.
        Engine::UI::LayoutRect* Stretch(Engine::SceneObject* object, Engine::Vector2 anchorMin,
                                        Engine::Vector2 anchorMax)
        {
            auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
            rect->SetAnchorMin(anchorMin);
            rect->SetAnchorMax(anchorMax);
            rect->SetPivot({0.5f, 0.5f});
            rect->SetSizeDelta({0, 0});
            rect->SetAnchoredPosition({0, 0});
            return rect;
        }

        Engine::UI::Text* Label(Engine::SceneObject* parent, const char* name, const char* text, int size,
                                Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, Engine::Color color)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            Stretch(object, anchorMin, anchorMax);
            auto* label = object->AddComponent<Engine::UI::Text>();
            label->SetText(text);
            label->SetFontSize(size);
            label->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
            label->SetColor(color);
            // Keeps the text from catching presses meant for what lies behind it.
            label->SetRaycastTarget(false);
            return label;
        }

        // A plain hub with the game's name until the hub screen is built.
        Engine::SceneObject* BuildBattleHub()
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("BattleHubScreen");
            Stretch(root, {0, 0}, {1, 1});
            root->AddComponent<Engine::UI::Image>()->SetColor({0.11f, 0.13f, 0.19f, 1});
            // The title's lower anchor, 0.62, is the subtitle's upper one, so the two boxes meet
            // without overlapping; move them together.
            auto* title = Label(root, "Title", "Zelvan", 64, {0, 0.62f}, {1, 0.78f}, {1, 0.85f, 0.3f, 1});
            title->SetFontStyle(Engine::UI::FontStyle::Bold);
            Label(root, "Subtitle", "Battle Hub", 32, {0, 0.54f}, {1, 0.62f}, Engine::Color::White());
            Engine::SceneObject* arena = Engine::SceneObject::Create("Arena", root);
            Stretch(arena, {0.2f, 0.3f}, {0.8f, 0.46f});
            arena->AddComponent<Engine::UI::Image>()->SetColor({0.2f, 0.24f, 0.32f, 1});
            Label(arena, "Label", "Arena", 36, {0, 0}, {1, 1}, Engine::Color::White());
            return root;
        }
    } // namespace

    // Registers the builder function, not a built screen: the hub's objects are made when
    // ShowFirstScreen calls Build.
    void RegisterScreenTemplates()
    {
        Engine::TemplateRegistry::Register(ZelvanScreenHolder::BattleHubScreen, &BuildBattleHub, true);
    }
} // namespace Scripts::Runtime::Screens
