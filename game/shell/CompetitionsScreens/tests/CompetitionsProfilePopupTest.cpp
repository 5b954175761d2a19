/*
 * Drives the screen's own profile popup through opening, reporting, renaming and picking an
 * avatar. A fixture derived from the screen fixture supplies ten avatars and an inventory, and
 * plays the side that answers renames: a request comes in over a message channel, its name and
 * callback are kept, and the test later calls the callback with true or false. A rename thus stays
 * pending for as long as the test wants to look at the popup in between. Handlers such as
 * OnEditNameChanged are called directly, after a profile has been set and the popup shown.
 */
#include "CompetitionsScreenFixture.h"

#include "framework/Core/Messages.h"
#include "framework/Settings/Guid.h"
#include "game/Events/ChannelId.h"
#include "game/Player/ProfileAvatarInventoryService.h"
#include "game/Rewards/ProfileAvatarSettings.h"

using namespace CompetitionsScreenTesting;
using Scripts::Runtime::Settings::ProfileAvatarSettings;

namespace
{
    // Ten free avatars, "Avatar1" first.
    class TenAvatars final : public Scripts::Runtime::Settings::ProfileAvatarSettingsCollection
    {
    public:
        TenAvatars()
        {
            for (int i = 1; i <= 10; ++i)
            {
                auto avatar = std::make_shared<ProfileAvatarSettings>();
                avatar->SetName("Avatar" + std::to_string(i));
                avatar->SetGuid(Korvel::Framework::Settings::Guid::NewGuid());
                avatar->IsFree = true;
                avatars.push_back(avatar);
                // Each avatar is held twice: the public vector lets a test compare by index, while
                // this call makes it part of the settings collection that the popup and the
                // inventory are given.
                AddSettingObject(avatar, m_Children);
            }
        }
        std::vector<std::shared_ptr<ProfileAvatarSettings>> avatars;
    };

    // The popup of the screen, with the ten avatars and the rename requests answered by the test.
    class ProfilePopupTest : public CompetitionsScreenTest
    {
    protected:
        // The base constructor has already built the screen and initialized this popup once. It is
        // initialized again here, after the inventory is registered, so that it runs with a
        // context that includes that service.
        ProfilePopupTest()
        {
            using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
            context.DependencyManager().Register(std::vector<Descriptor>{{&inventory}});
            popup = screen->m_ProfileEditPopup.Get();
            popup->Initialize(context);
            popup->SetAvatars(&avatars);
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::User::RENAME_REQUEST,
                                                         onRename);
        }
        // The handler captures this fixture, so it has to leave the channel before the members go;
        // a rename in a later test would otherwise call into a destroyed object.
        ~ProfilePopupTest() override
        {
            Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::User::RENAME_REQUEST,
                                                           onRename);
        }

        // The data comes from the screen, so it describes the fake local player: name "Me" and no
        // avatar. The profile is set before the popup is shown.
        void OpenOwn()
        {
            CompetitionsProfilePopup::ProfileData data = screen->GetLocalPlayerProfileData();
            popup->SetProfile(data);
            popup->Show();
        }

        ProfileAvatarSlot* Slot(size_t i) const { return popup->m_AvatarSlots.at(i).Get(); }
        // The name field's interactable state stands for "may be renamed now"; it is off for other
        // players and while a request is pending.
        bool Editable() const { return popup->m_ProfileName->Interactable(); }

        // Declared before the inventory, which receives its address on construction and is
        // destroyed first.
        TenAvatars avatars;
        Scripts::Runtime::Player::ProfileAvatarInventoryService inventory{&avatars};
        CompetitionsProfilePopup* popup = nullptr;
        std::vector<std::string> requested;
        // Empty until a request arrives, so a test may only dereference it after a name was
        // accepted. A newer request replaces the older callback.
        std::optional<Engine::Delegate<void(bool)>> answer;
        Engine::Delegate<void(std::string, Engine::Delegate<void(bool)>)> onRename{
            [this](std::string name, Engine::Delegate<void(bool)> callback)
            {
                requested.push_back(name);
                answer = callback;
            }};
    };

    TEST(CompetitionsProfilePopup, TheWinRatioIsAWholePercentageOrADashWithoutBattles)
    {
        // The ratio is cut, not rounded: 2 of 3 is 66.67 percent and reads "66%". Zero battles
        // must give the dash, as there is nothing to divide by.
        EXPECT_EQ(CompetitionsProfilePopup::WinRatio(2, 3), "66%");
        EXPECT_EQ(CompetitionsProfilePopup::WinRatio(0, 0), "-");
        EXPECT_EQ(CompetitionsProfilePopup::WinRatio(5, 5), "100%");
    }

    TEST_F(ProfilePopupTest, OwnAndOtherProfilesShowOnlyTheirOwnControls)
    {
        OpenOwn();
        EXPECT_TRUE(Shown(popup->m_EditIconButton.Get()));
        EXPECT_FALSE(Shown(popup->m_ReportButton.Get()));
        EXPECT_TRUE(Editable());
        popup->Hide();

        // Only the id and name are filled in. The defaults of the rest are enough for the popup to
        // treat it as someone else's profile, and no battles gives the dash checked below.
        CompetitionsProfilePopup::ProfileData other;
        other.PlayerId = "p7";
        other.ProfileName = "Player 7";
        popup->SetProfile(other);
        popup->Show();
        EXPECT_FALSE(Shown(popup->m_EditIconButton.Get()));
        EXPECT_FALSE(Shown(popup->m_ProfileNameEditIcon));
        EXPECT_TRUE(Shown(popup->m_ReportButton.Get()));
        EXPECT_FALSE(Editable());
        EXPECT_EQ(popup->m_StatisticsArenaWinRatio->GetText(), "-");

        // Report: every press sends, the toggles as they stand.
        popup->OnReportClicked();
        auto* report = popup->m_ReportPopup.Get();
        EXPECT_TRUE(report->Owner()->ActiveSelf());
        // Sent with both toggles off, then again with one on. Nothing blocks an empty or a
        // repeated report, so two entries are expected; the tuple is id, name flag, cheater flag.
        report->OnReportButtonClicked();
        report->m_CheaterToggle->SetIsOn(true);
        report->OnReportButtonClicked();
        EXPECT_EQ(connection.Reports,
                  (std::vector<std::tuple<std::string, bool, bool>>{{"p7", false, false}, {"p7", false, true}}));
        report->OnCloseButtonClicked();
        EXPECT_FALSE(report->Owner()->ActiveSelf());
    }

    TEST_F(ProfilePopupTest, NamesOutsideFourToTwentyCharactersRevertAndOthersAreSent)
    {
        OpenOwn();
        // Three and 21 characters lie just outside the range. Six spaces lie inside it and are
        // still refused, so length alone does not decide.
        for (const std::string& name : std::vector<std::string>{"Abc", std::string(21, 'x'), "      "})
        {
            popup->OnEditNameChanged(name);
            EXPECT_EQ(popup->m_ProfileName->GetText(), "Me") << name;
        }
        EXPECT_TRUE(requested.empty());
        popup->OnEditNameChanged("Abcd");
        ASSERT_EQ(requested, std::vector<std::string>{"Abcd"});
        // The player is renamed before any answer; the loading mark and the locked field show that
        // the request is still open.
        EXPECT_EQ(player.Name, "Abcd") << "applied at once";
        EXPECT_TRUE(Shown(popup->m_LoadingRenameObject));
        EXPECT_FALSE(Editable());
        (*answer)(true);
        // The accepting answer ends the wait, which makes the field usable again for the next
        // rename.
        EXPECT_FALSE(Shown(popup->m_LoadingRenameObject));
        EXPECT_TRUE(Editable());
        // Twenty characters is the longest accepted name, as four is the shortest. The second
        // request also shows that the first one no longer holds the popup up.
        popup->OnEditNameChanged(std::string(20, 'y'));
        EXPECT_EQ(requested.size(), 2u);
    }

    TEST_F(ProfilePopupTest, ARefusedRenamePlaysTheFailAndRestoresTheName)
    {
        OpenOwn();
        int changes = 0;
        popup->UsernameChanged.Add(Engine::Delegate<void()>([&changes] { ++changes; }));
        popup->OnEditNameChanged("Tamsin");
        // No standings were loaded, so the pinned row has no item; a rename has to cope with that.
        EXPECT_EQ(screen->m_PinnedLocalPlayerRow->Item().has_value(), false);
        (*answer)(false);
        EXPECT_EQ(popup->RenameFails(), 1);
        EXPECT_EQ(player.Name, "Me");
        EXPECT_EQ(popup->m_ProfileName->GetText(), "Me");
        // The name goes from "Me" to "Tamsin" and back to "Me". Listeners hear of both changes, or
        // they would keep showing the refused name.
        EXPECT_EQ(changes, 2) << "after the request and after the answer";
    }

    TEST_F(ProfilePopupTest, TenAvatarsOnEightSlotsMakeTwoPagesAndThePickSurvivesTurningPages)
    {
        OpenOwn();
        // Eight avatars fill the first page and the last two need a second one.
        EXPECT_EQ(popup->MaxPages(), 2);
        popup->OnEditIconClicked();
        EXPECT_TRUE(Shown(popup->m_EditOverlay));
        EXPECT_EQ(popup->m_AvatarPagesText->GetText(), "1/2");
        EXPECT_FALSE(popup->m_AvatarsLeftButton->Interactable());
        EXPECT_TRUE(popup->m_AvatarsRightButton->Interactable());
        // On page one the slot index equals the avatar index, so slot 2 holds "Avatar3".
        popup->OnAvatarIconClicked(Slot(2));
        EXPECT_EQ(popup->SelectedAvatar(), avatars.avatars[2].get());

        popup->OnAvatarsRightClicked();
        EXPECT_EQ(popup->m_AvatarPagesText->GetText(), "2/2");
        EXPECT_TRUE(popup->m_AvatarsLeftButton->Interactable());
        EXPECT_FALSE(popup->m_AvatarsRightButton->Interactable());
        // Page two holds the avatars at index 8 and 9 in slots 0 and 1; the other six slots must
        // be hidden rather than keep their page one avatars.
        int shown = 0;
        for (size_t i = 0; i < 8; ++i)
            shown += Slot(i)->Owner()->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, 2);
        EXPECT_FALSE(Slot(0)->IsSelected());

        popup->OnAvatarsLeftClicked();
        // The slots are refilled on each turn, so the mark has to be worked out again from the
        // picked avatar.
        EXPECT_TRUE(Slot(2)->IsSelected());
        EXPECT_EQ(player.Avatar, nullptr) << "not saved before it is confirmed";

        // Tapping the picked avatar again saves it and closes the editor.
        popup->OnAvatarIconClicked(Slot(2));
        EXPECT_EQ(player.Avatar, avatars.avatars[2].get());
        EXPECT_FALSE(Shown(popup->m_EditOverlay));
        EXPECT_TRUE(Editable());
    }
} // namespace
