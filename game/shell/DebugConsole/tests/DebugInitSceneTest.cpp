#include "game/DebugConsole/DebugInitScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LayoutCheck.h"
#include "engine/testing/ScreenshotPath.h"
#include "engine/testing/TestPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "game/DebugService/AccountOverrideDebugView.h"
#include "game/Firebase/CloudRecord.h"

#include "CloudRecordLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Scripts::Runtime::DebugConsole::AccountOverrideData;
using Scripts::Runtime::DebugConsole::DebugInitScene;
using Scripts::Runtime::DebugService::AccountOverrideDebugView;
namespace CloudRecord = Scripts::Runtime::Firebase::CloudRecord;

namespace
{
    using DebugConsoleTesting::Record;

    std::vector<std::string> Keys(const DebugInitScene& scene)
    {
        std::vector<std::string> keys;
        for (const auto& view : scene.DataViews())
            keys.push_back(view->m_Key->GetText());
        return keys;
    }

    class DebugInitSceneTest : public ::testing::Test
    {
    protected:
        DebugInitSceneTest()
        {
            m_Runtime.Get().Scenes().RegisterBuilder(DebugInitScene::NextScene, [](Engine::Scene& scene)
                                                     { Engine::SceneObject::Create("GameStart", scene); });
            m_Scene = DebugInitScene::Build();
            m_Scene->InputData.LoadAccountsInput(
                Record("p-one", CloudRecord::WriteBlob({{"Gold", "120"}, {"Gems", "7"}})) + "\n" +
                Record("p-two", CloudRecord::WriteBlob({{"Wood", "3"}})) + "\n");
            m_Runtime.RunFrames(1);
        }
        ~DebugInitSceneTest() override { AccountOverrideData::SelectedOverride.clear(); }

        void Type(const std::string& text)
        {
            m_Scene->m_SelectedId->SetText(text);
            m_Runtime.RunFrames(1);
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
        Engine::Storage::Testing::ScopedPrefs m_Prefs;
        DebugInitScene* m_Scene = nullptr;
    };

    TEST_F(DebugInitSceneTest, ATypedNumberShowsThatAccountsSavedKeys)
    {
        EXPECT_EQ(m_Scene->m_Label->GetText(), "Select override account 1 - 2");
        Type("1");
        EXPECT_EQ(Keys(*m_Scene), (std::vector<std::string>{"Gold", "Gems"}));
        m_Scene->DataViews()[1]->m_DetailShow->Press();
        EXPECT_EQ(m_Scene->m_DataDetail->GetText(), "7");
        m_Runtime.RunFrames(1);
        const auto faults = Engine::Testing::CheckLayout(*m_Scene->Owner(),
                                                         Engine::Rect(0, 0, static_cast<float>(Engine::Screen::Width()),
                                                                      static_cast<float>(Engine::Screen::Height())));
        EXPECT_TRUE(faults.empty()) << Engine::Testing::Describe(faults);
        {
            Engine::Render::RenderPipeline pipeline(m_Runtime.Get(),
                                                    Engine::Render::SdlRenderer::CreateHeadless({540, 960}));
            const std::string shot = Engine::Testing::ScreenshotPath("debug-init.png");
            pipeline.SetScreenshotPath(shot);
            m_Runtime.RunFrames(1);
            EXPECT_TRUE(pipeline.WriteScreenshot()) << shot;
            pipeline.SetScreenshotPath("");
        }
        Engine::Screen::Reset();

        // Past the end is the last account; what is no number keeps the rows.
        Type("9");
        EXPECT_EQ(Keys(*m_Scene), (std::vector<std::string>{"Wood"}));
        Type("x");
        EXPECT_EQ(Keys(*m_Scene), (std::vector<std::string>{"Wood"}));
    }

    TEST_F(DebugInitSceneTest, PlayRemembersTheTypedNumberAndGoesOnToTheGameWithTheMarker)
    {
        Type("7");
        m_Scene->m_PlayButton->Press();
        m_Runtime.RunFrames(2);
        EXPECT_EQ(Engine::Storage::Prefs::GetInt(AccountOverrideData::PREFS_KEY, -1), 2) << "the number after limiting";
        ASSERT_NE(Engine::World::Current()->FindObjectOfType<AccountOverrideDebugView>(), nullptr);
        const auto* marker = Engine::World::Current()->FindObjectOfType<AccountOverrideDebugView>();
        EXPECT_EQ(marker->AccountOverride(), 2);
        EXPECT_EQ(marker->Owner()->GetComponentInChildren<Engine::UI::Text>()->GetText(), "AO: 2");
        EXPECT_NE(Engine::World::Current()->FindObject("GameStart"), nullptr);
    }

    TEST_F(DebugInitSceneTest, PlayWithoutANumberGoesOnWithoutAMarker)
    {
        Type("abc");
        m_Scene->m_PlayButton->Press();
        m_Runtime.RunFrames(2);
        EXPECT_EQ(AccountOverrideData::OverridenID(), -1);
        EXPECT_EQ(Engine::World::Current()->FindObjectOfType<AccountOverrideDebugView>(), nullptr);
        EXPECT_NE(Engine::World::Current()->FindObject("GameStart"), nullptr);
    }
} // namespace
