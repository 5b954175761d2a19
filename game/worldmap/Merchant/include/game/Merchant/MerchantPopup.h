#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Settings/MerchantSettings.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Map
{
    class IMapService;
}

namespace Scripts::Runtime::Screens
{
    class AddressablePrefab;
}

namespace Scripts::Runtime::Merchant
{
    class MerchantPopupReward;

    // The merchant of the loaded map: his avatar for the map's campaign and his three offers,
    // the free one, the paid one and the one for a rewarded video, each taken once. Everything
    // it shows is made anew for each showing and goes when the popup leaves the stack.
    class MerchantPopup : public Korvel::Framework::Screens::ScreenView<MerchantPopup>,
                          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(MerchantPopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/MerchantPopup";

        struct MerchantAvatar
        {
            int32_t CampaignId = 0;
            Engine::AssetRef AssetReference;
        };

        // An object the popup made, with the loader it came from.
        struct InstantiatedObject
        {
            std::shared_ptr<Screens::AddressablePrefab> Loader;
            Engine::ObjectRef<Engine::SceneObject> Instance;
        };

        Engine::ObjectRef<Engine::SceneObject> m_AvatarHolder;
        std::vector<MerchantAvatar> m_Avatars;
        Engine::AssetRef m_RewardPrefabCurrency;
        Engine::AssetRef m_RewardPrefabChest;
        Engine::AssetRef m_RewardPrefabUnit;
        Engine::ObjectRef<Engine::SceneObject> m_RewardSlot1;
        Engine::ObjectRef<Engine::SceneObject> m_RewardSlot2;
        Engine::ObjectRef<Engine::SceneObject> m_RewardSlot3;
        Engine::ObjectRef<Engine::UI::Button> CloseButton;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        int32_t MapId() const;
        // The offers shown, in slot order.
        std::vector<MerchantPopupReward*> Offers() const;
        size_t InstantiatedCount() const { return m_InstantiatedObjects->size(); }
        void CloseClick() { CloseScreen(); }

        const Engine::AssetRef* GetAvatarPrefab() const;
        // A new copy of the reference's object under the parent, kept with its loader.
        static Engine::Task<InstantiatedObject> InstantiatePrefab(const Engine::AssetRef& reference,
                                                                  Engine::SceneObject* parent);

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow() override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        static Engine::Task<> Build(Engine::ObjectRef<MerchantPopup> self, Map::MapMerchantSettings settings);
        static Engine::Task<> InstantiateAvatar(Engine::ObjectRef<MerchantPopup> self, Engine::AssetRef reference);
        static Engine::Task<> InstantiateRewardSlot(Engine::ObjectRef<MerchantPopup> self,
                                                    Map::MerchantItemSettings settings,
                                                    Engine::ObjectRef<Engine::SceneObject> slot);
        static Engine::Task<> InitializeReward(Engine::ObjectRef<MerchantPopup> self,
                                               Map::MerchantItemSettings settings, Engine::AssetRef reference,
                                               Engine::ObjectRef<Engine::SceneObject> slot);
        void DestroyInstantiated();

        Map::IMapService* m_MapService = nullptr;
        Boothstrap::IZelvanGameContext* m_Context = nullptr;
        Engine::Transient<std::vector<InstantiatedObject>> m_InstantiatedObjects;
    };
} // namespace Scripts::Runtime::Merchant
