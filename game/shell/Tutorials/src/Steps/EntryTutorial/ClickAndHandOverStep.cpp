/*
 * Asks the player to tap a map object, then marks the tutorial complete and sends the hero there
 * without waiting for the arrival. BeforeStart registers the loaded map first, and OnStartAsync
 * then takes the world map and the hero from the context's locator. Object, hero and overlay are
 * held weakly and tested again after the waits.
 */
#include "game/Tutorials/Steps/EntryTutorial/ClickAndHandOverStep.h"

#include "engine/async/Awaiters.h"
#include "engine/core/ObjectRef.h"
#include "framework/TutorialManager/Tutorial.h"
#include "game/Map/IWorldMap.h"
#include "game/Map/PlayerMapNavigation.h"
#include "game/Tutorials/Steps/EntryTutorial/MapStepSupport.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial::Detail
{
    void ClickAndHandOverStep::BeforeStart()
    {
        MapScreenStep::BeforeStart();
        if (m_TutorialContext != nullptr)
            RegisterLoadedMap(*m_TutorialContext);
    }

    // Never returns null: an id without an object raises an error that names it, so 7 gives "No
    // map object with id 7 among the loaded map's interactables".
    Interaction::IMapInteractable* ClickAndHandOverStep::GetInteractable(const Map::IWorldMap* worldMap)
    {
        Interaction::IMapInteractable* found = FindInteractable(worldMap, m_ObjectId);
        if (found == nullptr)
            throw std::runtime_error("No map object with id " + std::to_string(m_ObjectId) +
                                     " among the loaded map's interactables");
        return found;
    }

    void ClickAndHandOverStep::SetupClickableArea(Interaction::IMapInteractable* mapTarget,
                                                  const Engine::Render::Camera* contextMapCamera)
    {
        if (auto* overlay = m_TutorialOverlay.Get())
            FrameObject(*overlay, *mapTarget, contextMapCamera);
    }

    Engine::Task<> ClickAndHandOverStep::OnStartAsync()
    {
        auto& locator = m_TutorialContext->TutorialDependencyLocator();
        const Engine::ObjectRef<Interaction::IMapInteractable> target(GetInteractable(locator.Get<Map::IWorldMap>()));
        if (auto* overlay = m_TutorialOverlay.Get())
            ShowAvatarHint(*overlay, Avatar::Castle, HintText());
        const Engine::ObjectRef<Map::PlayerMapNavigation> player(locator.Get<Map::PlayerMapNavigation>());
        // Ends any walk still under way before the frames pass and the object is framed.
        if (player.Get() != nullptr)
            player.Get()->Stop();
        co_await Engine::NextFrame();
        co_await Engine::NextFrame();
        if (target.Get() == nullptr)
            co_return;
        // The camera comes from the hero, so without a hero the area is set up with a null camera.
        SetupClickableArea(target.Get(), player.Get() != nullptr ? player.Get()->MapCamera() : nullptr);
        auto* overlay = m_TutorialOverlay.Get();
        if (overlay == nullptr)
            co_return;
        ShowClickGuide(*overlay);
        co_await overlay->WaitForTargetClick();
        // The overlay may have gone while waiting for the tap; then there is no guide or hint left
        // to hide.
        if ((overlay = m_TutorialOverlay.Get()) != nullptr)
        {
            if (auto* guide = overlay->WithClickGuide())
                guide->Hide();
            if (auto* hint = overlay->WithHint())
                hint->Hide();
        }
        // Saved before the walk: closing the game on the way loses nothing.
        if (m_Tutorial != nullptr)
            m_Tutorial->ForceComplete();
        Map::PlayerMapNavigation* hero = player.Get();
        if (hero == nullptr || target.Get() == nullptr)
            co_return;
        // Granted before the click is passed on, so the permission is in place when the walk
        // starts.
        if (AllowsArrivalInteraction())
            hero->AllowInteract(true);
        // Forget lets the walk run on its own; this coroutine ends here and does not learn how the
        // walk turns out.
        hero->OnInteractableClick(target.Get()).Forget();
    }
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial::Detail
