#pragma once

// A tutorial run over a real persistence manager and a real overlay: a context whose visible
// screen the test sets, the progress store under "Tutorials", an overlay template registered
// in the test, and steps that write what happens to them into one log.

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputInjector.h"
#include "engine/reflect/FieldJson.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/CoreSettings/ScreenSettings.h"
#include "framework/Persistence/PersistenceManager.h"
#include "framework/Persistence/PlayerPrefsPersistenceService.h"
#include "framework/Screens/IScreen.h"
#include "framework/Testing/InertScreenView.h"
#include "framework/Testing/ServiceContext.h"
#include "framework/TutorialManager/ITutorialContext.h"
#include "framework/TutorialManager/OnBoarding/TutorialOverlayTemplate.h"
#include "framework/TutorialManager/Tutorial.h"
#include "framework/TutorialManager/TutorialDataStorage.h"
#include "framework/TutorialManager/TutorialStep.h"
#include "framework/Utilities/FastUpdate.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TutorialTesting
{
    using namespace Korvel::Framework::TutorialManager;
    using OnBoarding::TutorialOverlay;

    inline constexpr const char* OverlayAddress = "ui/tutorials/TestOverlay";

    // Counts the records written, with where each asked to be kept.
    class CountingBackend final : public Korvel::Framework::Persistence::PlayerPrefsPersistenceService
    {
    public:
        void WriteRecord(const std::string& key,
                         const Korvel::Framework::Persistence::SerializedRecord& record) override
        {
            ++Writes;
            LastDestination = record.PreferredDestination;
            PlayerPrefsPersistenceService::WriteRecord(key, record);
        }

        int Writes = 0;
        std::optional<Korvel::Framework::Persistence::PersistentDataDestination> LastDestination;
    };

    class TestStorage final : public TutorialDataStorage
    {
    public:
        std::string Key() const override { return "Tutorials"; }
    };

    // A screen that is only what the steps look at.
    using PlainScreen = Korvel::Framework::Testing::InertScreenView;
    class HubScreen final : public PlainScreen
    {
    };
    class ShopScreen final : public PlainScreen
    {
    };

    class TestContext final : public ITutorialContext
    {
    public:
        TestContext(ITutorialDataStorage& storage, Engine::Transform* parent) : m_Storage(storage), m_Parent(parent) {}

        ITutorialDataStorage& DataStorage() const override { return m_Storage; }
        Engine::Transform* TutorialOverlayParent() const override { return m_Parent; }
        Korvel::Framework::Screens::IScreenView* CurrentVisibleScreen() const override { return Screen; }
        float BackgroundAlpha() const override { return DefaultAlpha; }
        Korvel::Framework::Core::ILocator<Engine::RootType>& TutorialDependencyLocator() const override
        {
            return Locator;
        }

        Korvel::Framework::Screens::IScreenView* Screen = nullptr;
        float DefaultAlpha = 0.6f;
        mutable Korvel::Framework::Core::DependencyLocator<Engine::RootType> Locator{true};

    private:
        ITutorialDataStorage& m_Storage;
        Engine::Transform* m_Parent;
    };

    // A step on screen T that writes its hooks into the log as "<name>.<hook>"; it frames the
    // target the test gives it, when there is one.
    template <typename T> class LoggedStep : public TutorialStep<T>
    {
    public:
        LoggedStep(std::string name, std::vector<std::string>& log, const TutorialStepDefinition* definition,
                   bool completeOnClick = false)
            : TutorialStep<T>(completeOnClick, definition), m_Name(std::move(name)), m_Log(log)
        {
        }

        Engine::UI::LayoutRect* Target = nullptr;
        T* Screen() const { return this->triggerScreen; }
        using TutorialStep<T>::m_TutorialOverlay;
        using TutorialStep<T>::ClickOn;

        void Complete() override
        {
            m_Log.push_back(m_Name + ".Complete");
            TutorialStep<T>::Complete();
        }
        void DeInitialize() override { m_Log.push_back(m_Name + ".DeInitialize"); }

    protected:
        void OnStart() override
        {
            m_Log.push_back(m_Name + ".OnStart");
            if (Target != nullptr)
            {
                this->SetTarget(Target);
                this->SetHint(Target, "", false);
            }
        }

    private:
        std::string m_Name;
        std::vector<std::string>& m_Log;
    };

    class TutorialFixture : public ::testing::Test
    {
    protected:
        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

        TutorialFixture()
        {
            Korvel::Framework::Core::Utilities::FastUpdate::Reset();
            m_ScreenSettings->ScreenWidth = 540;
            m_ScreenSettings->ScreenHeight = 960;
            auto settings = m_ScreenSettings;
            Engine::TemplateRegistry::Register(
                OverlayAddress,
                [settings] { return OnBoarding::BuildTutorialOverlayTemplate("TutorialOverlay", settings); });
            m_Screens = Engine::SceneObject::Create("ScreensCanvas");
            m_Screens->AddComponent<Engine::UI::LayoutRect>();
            m_Screens->AddComponent<Engine::UI::Canvas>();
            auto* scaler = m_Screens->AddComponent<Engine::UI::CanvasScaler>();
            scaler->SetUiScaleMode(Engine::UI::ScaleMode::ScaleWithScreenSize);
            scaler->SetReferenceResolution({540, 960});
            scaler->SetMatchWidthOrHeight(0.5f);
            Restart();
        }

        ~TutorialFixture() override
        {
            Engine::TemplateRegistry::Reset();
            Korvel::Framework::Core::Utilities::FastUpdate::Reset();
        }

        // A fresh store over the same saved data, as after a restart of the application.
        void Restart()
        {
            m_Storage.reset();
            m_Manager = std::make_unique<Korvel::Framework::Persistence::PersistenceManager>(m_Backend);
            m_Services = std::make_unique<Korvel::Framework::Testing::ServiceContext>();
            m_Services->Services.Register(Descriptor(m_Manager.get()));
            m_Storage = std::make_unique<TestStorage>();
            m_Storage->Initialize(*m_Services);
            m_Storage->OnStart();
            m_Context = std::make_unique<TestContext>(*m_Storage, m_Screens->GetTransform());
        }

        std::shared_ptr<TutorialDefinition> Definition(const std::string& name, int32_t id,
                                                       std::vector<std::string> stepNames = {})
        {
            auto definition = Engine::DataAsset::Create<TutorialDefinition>();
            definition->SetName(name);
            definition->id = id;
            definition->TutorialOverlayPrefab = Engine::AssetLink<Engine::SceneObject>(std::string(OverlayAddress));
            for (auto& stepName : stepNames)
            {
                TutorialStepDefinition step;
                step.StepName = std::move(stepName);
                definition->TutorialSteps.push_back(std::move(step));
            }
            return definition;
        }

        // A run of the named steps (on any screen), built and initialised.
        std::unique_ptr<Tutorial> Run(const std::shared_ptr<TutorialDefinition>& definition,
                                      const std::vector<std::string>& stepNames)
        {
            Tutorial::StepList steps;
            for (const std::string& name : stepNames)
            {
                auto step = std::make_shared<LoggedStep<Korvel::Framework::Screens::IScreenView>>(
                    name, Log, definition->GetStepDefinition(name));
                Steps.push_back(step.get());
                steps.push_back(step);
            }
            auto tutorial = std::make_unique<Tutorial>(definition, std::move(steps));
            tutorial->Initialize(*m_Context);
            return tutorial;
        }

        int Saves() const { return m_Backend.Writes; }

        std::string SavedText() const { return Engine::Storage::Prefs::GetString("Tutorials"); }

        // A target at the centre of the screens' canvas, `size` large.
        Engine::UI::LayoutRect* Target(Engine::Vector2 size, Engine::Vector2 position = {0, 0})
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Target", m_Screens);
            auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
            rect->SetSizeDelta(size);
            rect->SetAnchoredPosition(position);
            return rect;
        }

        int OverlaysUnderScreens() const
        {
            int count = 0;
            for (size_t i = 0; i < m_Screens->GetTransform()->ChildCount(); ++i)
                if (m_Screens->GetTransform()->GetChild(i)->Owner()->GetComponent<TutorialOverlay>() != nullptr)
                    ++count;
            return count;
        }

        void Tap(Engine::Vector2 screenPoint)
        {
            m_Input.PressAt(screenPoint);
            m_Runtime.RunFrames(1);
            m_Input.ReleaseMouse();
            m_Runtime.RunFrames(1);
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
        Engine::Storage::Testing::ScopedPrefs m_Prefs;
        CountingBackend m_Backend;
        std::unique_ptr<Korvel::Framework::Persistence::PersistenceManager> m_Manager;
        std::unique_ptr<Korvel::Framework::Testing::ServiceContext> m_Services;
        std::unique_ptr<TestStorage> m_Storage;
        std::unique_ptr<TestContext> m_Context;
        std::shared_ptr<Korvel::Framework::Core::Settings::ScreenSettings> m_ScreenSettings =
            Engine::DataAsset::Create<Korvel::Framework::Core::Settings::ScreenSettings>();
        Engine::SceneObject* m_Screens = nullptr;
        Engine::Input::InputInjector m_Input;
        std::vector<std::string> Log;
        std::vector<LoggedStep<Korvel::Framework::Screens::IScreenView>*> Steps;
    };
} // namespace TutorialTesting
