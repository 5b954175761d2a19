#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/AssetOp.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Core/IInitializable.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Challenges/IChallengesService.h"
#include "game/Common/IButtonPrefab.h"
#include "game/Common/IPrefabClickHandler.h"
#include "game/Common/RecyclablePrefabPanel.h"
#include "game/RewardScreens/Views/RewardPrefabService.h"
#include "game/Rewards/Views/RewardPrefab.h"
#include "game/Screens/AddressableImage.h"
#include "game/Utils/NestedComponent.h"
#include "game/Utils/VeyraActionToggle.h"

#include <memory>
#include <optional>
#include <vector>

namespace Korvel::Framework::Core
{
    class ITimeService;
}

// The widgets of the challenges screen: the rows of the list, the view of one entered challenge
// with its reward steps and information tab, and the counters of unclaimed rewards.
namespace Scripts::Runtime::Challenges
{
    class IChallenge;
    class ChallengeSettings;

    // The settings of a running challenge, found by its id.
    ChallengeSettings* SettingsOf(const IChallenge& challenge);

    // Shows or hides its object; what a row's toggles switch is wired to it.
    class ShownSwitch final : public Engine::Behaviour<ShownSwitch>
    {
    public:
        void Show() { Owner()->SetActive(true); }
        void Hide() { Owner()->SetActive(false); }
    };

    // Name, description and icon of a challenge.
    class ChallengeDetailsWidget final : public Engine::Behaviour<ChallengeDetailsWidget>
    {
    public:
        Engine::ObjectRef<Engine::LocalizedText> Name;
        Engine::ObjectRef<Engine::LocalizedText> Description;
        // Shows the long description instead of the short one.
        bool LongDesc = false;
        Engine::ObjectRef<Engine::UI::Image> Icon;

        void Setup(const ChallengeSettings& settings);

    private:
        Engine::Transient<std::shared_ptr<Screens::AddressableImage>> m_Icon;
    };

    // The countdown of a row: to the end of a running challenge, with seconds, or to the start of
    // an upcoming one, without.
    class ChallengeTimerWidget final
        : public Engine::Behaviour<ChallengeTimerWidget, Korvel::Framework::Screens::ScreenWidget>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> Timer;

        void Initialize(Korvel::Framework::Core::ITimeService* time) { *m_Time = time; }
        void Setup(const ChallengeData& data) { *m_Challenge = data; }
        // Writes the countdown now.
        void Refresh();

    protected:
        void OnUpdate(float time, bool isTopScreen) override;

    private:
        Engine::Transient<Korvel::Framework::Core::ITimeService*> m_Time;
        Engine::Transient<ChallengeData> m_Challenge;
    };

    // The unclaimed rewards of one running challenge; hidden when there are none.
    class ChallengeRewardsNotificationWidget final
        : public Engine::Behaviour<ChallengeRewardsNotificationWidget, Korvel::Framework::Screens::ScreenWidget>
    {
    public:
        Engine::ObjectRef<Utils::NestedTexMesh> NotificationDisplay;

        void Setup(IChallenge* challenge);
        void Refresh() { Setup(*m_Challenge); }
        IChallenge* Challenge() const { return *m_Challenge; }

    protected:
        void OnShow(bool isOnTop) override;

    private:
        Engine::Transient<IChallenge*> m_Challenge;
    };

    // The unclaimed rewards over every running challenge, and a badge while a new challenge has
    // not been looked at.
    class ChallengeMiniNotificationWidget final
        : public Engine::Behaviour<ChallengeMiniNotificationWidget, Korvel::Framework::Screens::ScreenWidget>,
          public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>
    {
    public:
        Engine::ObjectRef<Utils::NestedTexMesh> NotificationDisplay;
        // May be left unset.
        Engine::ObjectRef<Engine::SceneObject> m_FreshChallengeBadge;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Refresh();

    protected:
        void OnShow(bool isOnTop) override;

    private:
        Engine::Transient<IChallengesService*> m_ChallengeService;
    };

    // One row of the list.
    class ChallengeWidget final : public Engine::Behaviour<ChallengeWidget, Korvel::Framework::Screens::ScreenWidget>,
                                  public UI::Common::IButtonPrefab
    {
    public:
        Engine::ObjectRef<ChallengeDetailsWidget> Details;
        Engine::ObjectRef<ChallengeTimerWidget> Timer;
        Engine::ObjectRef<Utils::VeyraActionToggle> ChallengeActiveToggle;
        Engine::ObjectRef<Utils::VeyraActionToggle> FinishedToggle;
        Engine::ObjectRef<Engine::UI::Button> EnterButton;
        Engine::ObjectRef<ChallengeRewardsNotificationWidget> Notification;

        void Initialize(IChallengesService* service, Korvel::Framework::Core::ITimeService* time);
        void Setup(const ChallengeData& data);
        const ChallengeData& GetData() const { return *m_Challenge; }
        Engine::UI::Button* Button() const override { return EnterButton.Get(); }

    protected:
        // A row's own widgets are not the screen's, so the row keeps its countdown going.
        void OnUpdate(float time, bool isTopScreen) override;

    private:
        Engine::Transient<IChallengesService*> m_ChallengesService;
        Engine::Transient<ChallengeData> m_Challenge;
    };

    // The list of challenge rows: the running ones, then those to come.
    class ChallengesPanel final
        : public Engine::Behaviour<ChallengesPanel, UI::Common::RecyclablePrefabPanel<ChallengeWidget>>,
          public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>
    {
    public:
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Setup(UI::Common::IPrefabClickHandler<ChallengeWidget>* clickHandler);
        // The rows' counters again, after claims in the view.
        void Refresh();

    protected:
        ChallengeWidget* InstantiatePrefab() override;
        void SetupPrefab(ChallengeWidget* row, int index) override;

    private:
        Engine::Transient<IChallengesService*> m_ChallengesService;
        Engine::Transient<Korvel::Framework::Core::ITimeService*> m_TimeService;
        Engine::Transient<std::vector<ChallengeData>> m_Challenges;
    };

    // One reward step: the points it needs, its reward, the bar towards it and its claim button.
    class ChallengeRewardWidget final
        : public Engine::Behaviour<ChallengeRewardWidget, Korvel::Framework::Screens::ScreenWidget>,
          public UI::Common::IButtonPrefab
    {
    public:
        static constexpr const char* RevealEffectName = "UI_RewardShowFX";

        int32_t Step = 0;
        Engine::ObjectRef<Engine::UI::Text> PointCount;
        Engine::ObjectRef<Engine::UI::Image> PointIcon;
        Engine::ObjectRef<Engine::UI::Image> Progress;
        Engine::ObjectRef<Utils::VeyraActionToggle> ClaimedToggle;
        Engine::ObjectRef<Engine::SceneObject> ClaimButton;
        Engine::ObjectRef<Engine::SceneObject> RewardParent;

        void SetPoints(int32_t points);
        void SetPointIcon(const std::shared_ptr<Engine::Render::Sprite>& sprite);
        void SetProgress(float fraction);
        void SetClaimed(bool claimed);
        void SetReached(bool reached);
        // The view is kept while the template stays the same.
        void SetReward(const std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>& amount,
                       Rewards::Views::RewardPrefab* rewardPrefab);
        Engine::UI::Button* Button() const override;
        Rewards::Views::RewardPrefab* RewardView() const { return m_Instance.Get(); }
        bool PrefabChanged() const { return m_PrefabChange; }

    private:
        Engine::ObjectRef<Rewards::Views::RewardPrefab> m_Prefab;
        Engine::ObjectRef<Rewards::Views::RewardPrefab> m_Instance;
        bool m_PrefabChange = false;
    };

    // The reward steps of a running challenge, with the claim of one step and of all.
    class ChallengeRewardsPanel final
        : public Engine::Behaviour<ChallengeRewardsPanel, UI::Common::RecyclablePrefabPanel<ChallengeRewardWidget>>,
          public UI::Common::IPrefabClickHandler<ChallengeRewardWidget>
    {
    public:
        Engine::ObjectRef<Engine::UI::Button> ClaimAll;
        Engine::AssetLink<Rewards::Views::RewardPrefabService> m_RewardPrefab;

        Engine::Task<> Create(IChallenge* challenge);
        void OnClicked(ChallengeRewardWidget* row, int index) override;
        void ClaimAllClick();

    protected:
        void OnShow(bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;
        void SetupPrefab(ChallengeRewardWidget* row, int index) override;

    private:
        void ShowClaimAll();

        Engine::Transient<IChallenge*> m_Challenge;
        Engine::Transient<std::shared_ptr<Engine::Render::Sprite>> m_PointIcon;
        Engine::Transient<std::unique_ptr<Engine::AssetRef>> m_PointIconReference;
    };

    // What the information widgets of a challenge's information template fill themselves from.
    class IInfoPrefabWidget
    {
    public:
        virtual ~IInfoPrefabWidget() = default;
        virtual void Setup(IChallenge& challenge) = 0;
    };

    // The information tab: the challenge's own information template, built once per challenge.
    class ChallengeInfoPanel final
        : public Engine::Behaviour<ChallengeInfoPanel, Korvel::Framework::Screens::ScreenWidget>
    {
    public:
        Engine::ObjectRef<Engine::SceneObject> InfoParent;

        void Setup(IChallenge* challenge);
        Engine::SceneObject* Instance() const { return m_Instance->Get(); }

    private:
        void Release();

        Engine::Transient<IChallenge*> m_Challenge;
        Engine::Transient<Engine::ObjectRef<Engine::SceneObject>> m_Instance;
        Engine::Transient<std::optional<Engine::AssetOp<Engine::SceneObject>>> m_InstanceOperation;
    };

    // One entered challenge: its details, countdown, points and the two tabs.
    class ChallengeViewWidget final
        : public Engine::Behaviour<ChallengeViewWidget, Korvel::Framework::Screens::ScreenWidget>,
          public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>
    {
    public:
        Engine::ObjectRef<ChallengeDetailsWidget> Details;
        Engine::ObjectRef<ChallengeTimerWidget> Timer;
        Engine::ObjectRef<Engine::UI::Text> ChallengePoints;
        Engine::ObjectRef<Engine::UI::Image> ChallengePointIcon;
        Engine::ObjectRef<ChallengeRewardsNotificationWidget> Notification;
        Engine::ObjectRef<Engine::UI::Button> InfoNavigation;
        Engine::ObjectRef<ChallengeInfoPanel> Info;
        Engine::ObjectRef<Engine::UI::Button> RewardsNavigation;
        Engine::ObjectRef<ChallengeRewardsPanel> ChallanegneRewards;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        // Started without waiting.
        void Setup(const ChallengeData& data);
        void RewardsClick();
        void InfoClick();
        const ChallengeData* Shown() const { return m_ChallengeData->Active() ? &*m_ChallengeData : nullptr; }

        void OnDisable() override { RewardsClick(); }

    protected:
        void OnShow(bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        static Engine::Task<> Build(Engine::ObjectRef<ChallengeViewWidget> self, ChallengeData data);
        void Listen(bool on);

        Engine::Transient<ChallengeData> m_ChallengeData;
        Engine::Transient<std::shared_ptr<Screens::AddressableImage>> m_PointIcon;
    };
} // namespace Scripts::Runtime::Challenges
