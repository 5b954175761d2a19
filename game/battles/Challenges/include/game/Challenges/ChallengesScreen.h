#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Challenges/Screen/ChallengeWidgets.h"
#include "game/Common/IPrefabClickHandler.h"

namespace Scripts::Runtime::Challenges
{
    class IChallengesService;

    // The challenges: a list of rows, running ones first, and the view of one entered running
    // challenge with its reward steps and its information. Close goes from the view back to the
    // list, and from the list off the screen.
    class ChallengesScreen : public Korvel::Framework::Screens::ScreenView<ChallengesScreen>,
                             public Boothstrap::IInitializableContext,
                             public UI::Common::IPrefabClickHandler<ChallengeWidget>
    {
    public:
        ENGINE_DECLARE_BASES(ChallengesScreen, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/ChallengesScreen";

        Engine::ObjectRef<Engine::UI::Button> CloseButton;
        Engine::ObjectRef<Challenges::ChallengesPanel> ChallengesPanel;
        Engine::ObjectRef<ChallengeViewWidget> ChallengeView;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void OnClicked(ChallengeWidget* row, int index) override;
        void CloseClick();

        static Engine::SceneObject* BuildTemplate();
        // The screen's template and the row templates it instantiates.
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow() override;
        void OnShow(bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        void SetChallengesSeen();

        IChallengesService* m_ChallengesService = nullptr;
    };
} // namespace Scripts::Runtime::Challenges
