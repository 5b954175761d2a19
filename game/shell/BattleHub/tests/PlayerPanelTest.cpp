/*
 * Checks that the player panel writes the name and level of the player it is given into its two
 * text components.
 */
#include "game/BattleHub/PlayerPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Player/IPlayerDetails.h"

#include <gtest/gtest.h>

namespace
{
    class FakePlayer final : public Scripts::Runtime::Player::IPlayerDetails
    {
    public:
        ENGINE_DECLARE_BASES(FakePlayer, Scripts::Runtime::Player::IPlayerDetails);
        // The level 12 and the name below are the two values the test reads back. The remaining
        // getters return empty or fixed fillers, and the setters do nothing.
        int32_t Level() const override { return 12; }
        int32_t Experience() const override { return 0; }
        std::string Username() const override { return "Veyra"; }
        std::string PlayerId() const override { return {}; }
        void SetPlayerId(const std::string&) override {}
        int32_t Score() const override { return 0; }
        bool IsLoaded() const override { return true; }
        float CurrentArenaProgress() const override { return 0; }
        int32_t CurrentArenaRank() const override { return 0; }
        Scripts::Runtime::Settings::ProfileAvatarSettings* ProfileAvatar() const override { return nullptr; }
        void SetProfileAvatar(Scripts::Runtime::Settings::ProfileAvatarSettings*) override {}
        Engine::Event<Scripts::Events::IntChangeArgs>& OnScoreChange() override { return m_Score; }
        Engine::Event<const std::string&>& OnUsernameChanged() override { return m_Name; }
        Engine::Event<>& OnPlayerDetailsLoaded() override { return m_Loaded; }
        void AddAccountExperience(int32_t) override {}
        void ChangeUsername(const std::string&) override {}
        void AddScore(int32_t) override {}

    private:
        // The accessors hand out references, so the events must be members that live as long as
        // the fake.
        Engine::Event<Scripts::Events::IntChangeArgs> m_Score;
        Engine::Event<const std::string&> m_Name;
        Engine::Event<> m_Loaded;
    };
} // namespace

TEST(PlayerPanel, WritesTheNameAndTheLevelInItsOwnFormat)
{
    Engine::Testing::HeadlessRuntime runtime;
    Engine::SceneObject* root = Engine::SceneObject::Create("PlayerPanel");
    auto* panel = root->AddComponent<Scripts::Runtime::Screens::PlayerPanel>();
    // Both texts are assigned before the details are set, because that call writes into them.
    panel->PlayerNameText = Engine::SceneObject::Create("Name", root)->AddComponent<Engine::UI::Text>();
    panel->PlayerLevelText = Engine::SceneObject::Create("Level", root)->AddComponent<Engine::UI::Text>();

    // The fake is a temporary that ends with this statement. The checks below therefore read only
    // the texts, and as no frame is run, these must be written before the call returns.
    panel->SetPlayerDetails(FakePlayer());

    EXPECT_EQ(panel->PlayerNameText->GetText(), "Veyra");
    // The player supplies only the number 12; the "Lvl " in front of it comes from the panel.
    EXPECT_EQ(panel->PlayerLevelText->GetText(), "Lvl 12");
}
