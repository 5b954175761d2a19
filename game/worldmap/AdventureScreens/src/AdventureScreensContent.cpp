/*
 * Connects the adventure screens to the engine in two separate steps. The registration function
 * hands the template registry a builder for each popup and for the perk reward, and makes the shop
 * settings and two scene behaviours known by name. The other function works on a finished map
 * screen, finding its buttons by object name and giving them the component that handles their
 * click.
 */
#include "game/AdventureScreens/AdventureScreensContent.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/SceneDocument.h"
#include "engine/assets/TemplateRegistry.h"
#include "game/AdventureScreens/AdventureFinishedPopup.h"
#include "game/AdventureScreens/AdventureMainPopup.h"
#include "game/AdventureScreens/AdventureMapInfoPopup.h"
#include "game/AdventureScreens/AdventureShopPopup.h"
#include "game/AdventureScreens/FinishAdventureBehaviour.h"
#include "game/AdventureScreens/PerkReceivedPopup.h"
#include "game/AdventureScreens/PerkRewardPrefab.h"
#include "game/AdventureScreens/ReceivePerkBehaviour.h"

#include "engine/ui/Button.h"

#include <functional>

namespace Scripts::Runtime::AdventureScreens
{
    void AttachAdventureMapButtons(Engine::SceneObject* mapScreen)
    {
        if (mapScreen == nullptr)
            return;
        // The argument true extends the search to inactive children, so a button that is hidden at
        // this moment is wired as well.
        for (Engine::UI::Button* button : mapScreen->GetComponentsInChildren<Engine::UI::Button>(true))
            if (button->Owner()->Name() == AdventureMapInfoButtonName &&
                button->Owner()->GetComponent<AdventureMapInfoButton>() == nullptr)
                button->onClick.Bind(button->Owner()->AddComponent<AdventureMapInfoButton>(),
                                     &AdventureMapInfoButton::OnClicked);
            else if (button->Owner()->Name() == AdventureShopButtonName &&
                     button->Owner()->GetComponent<AdventureShopButton>() == nullptr)
                button->onClick.Bind(button->Owner()->AddComponent<AdventureShopButton>(),
                                     &AdventureShopButton::OnClicked);
    }

    void RegisterAdventureScreensContent()
    {
        // The address is the key under which a popup is looked up and the function pointer builds
        // it, so registration has to come before the first request for that address.
        Engine::TemplateRegistry::Register(AdventureMainPopup::TemplateAddress, &AdventureMainPopup::BuildTemplate,
                                           true);
        Engine::TemplateRegistry::Register(AdventureFinishedPopup::TemplateAddress,
                                           &AdventureFinishedPopup::BuildTemplate, true);
        Engine::TemplateRegistry::Register(PerkReceivedPopup::TemplateAddress, &PerkReceivedPopup::BuildTemplate, true);
        Engine::TemplateRegistry::Register(AdventureMapInfoPopup::TemplateAddress,
                                           &AdventureMapInfoPopup::BuildTemplate, true);
        Engine::TemplateRegistry::Register(AdventureShopPopup::TemplateAddress, &AdventureShopPopup::BuildTemplate,
                                           true);
        Engine::TemplateRegistry::Register(PerkRewardPrefab::TemplateAddress, &PerkRewardPrefab::BuildTemplate, true);
        Engine::DataAssetTypes::RegisterOnce<AdventureShopSetting>("AdventureShopSetting");
        // No field reader is passed here, unlike for the perk behaviour below.
        Engine::SceneDocument::RegisterComponent<FinishAdventureBehaviour>("FinishAdventureBehaviour");
        // "m_Guards": the armies that must be beaten first ("#/path" of their objects).
        Engine::SceneDocument::RegisterComponent<ReceivePerkBehaviour>(
            "ReceivePerkBehaviour", std::function<void(ReceivePerkBehaviour&, Engine::SceneFields&)>(
                                        [](ReceivePerkBehaviour& perk, Engine::SceneFields& fields)
                                        {
                                            // The strings are the field names used in scene
                                            // documents; renaming one here means changing the
                                            // scenes too.
                                            fields.Read("m_Guards", perk.m_Guards);
                                            fields.Read("m_Confirmed", perk.m_Confirmed);
                                        }));
    }
} // namespace Scripts::Runtime::AdventureScreens
