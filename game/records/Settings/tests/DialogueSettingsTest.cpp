/*
 * Populates dialogue settings from JSON literals, initializes them and checks the lookup tables
 * and links that result. Parsing fills raw lists of characters and dialogues; the maps, and the
 * pointer from each line to its speaker, are checked after Initialize, so the helper runs both
 * steps in that order. One test follows the links, the other feeds data that must be refused.
 */
#include "game/Settings/DialogueSettings.h"
#include "engine/reflect/FieldJson.h"
#include "framework/Settings/SettingContext.h"

#include <stdexcept>

#include <gtest/gtest.h>

using Scripts::Runtime::Settings::DialogueSettings;
using Scripts::Runtime::Settings::PoseType;

namespace
{
    DialogueSettings Initialized(const char* json)
    {
        // The context lives only for this call, while the settings are returned by value; the
        // speaker pointers still have to match CharacterMap in the returned object.
        DialogueSettings dialogues;
        Engine::Reflect::FieldJson::Populate(json, dialogues);
        Korvel::Framework::Settings::SettingContext context;
        dialogues.Initialize("Settings/DialogueSettings", &context);
        return dialogues;
    }
} // namespace

TEST(DialogueSettingsTest, LinesAreLinkedToTheirSpeakersAndSegmentsKeyedCaseSensitively)
{
    DialogueSettings dialogues = Initialized(R"({
        "Characters": [
            {"Name": "Ayla", "_poses": [{"Type": 0, "Visual": "portraits/Ayla"}]},
            {"Name": "Borin"}],
        "Dialogues": [
            {"Key": "Intro", "DialogueData": [
                {"_characterKey": {"Value": "Ayla"}, "IsOnLeft": true, "DialogueLine": {"m_TermId": "Intro/1"}},
                {"_characterKey": {"Value": ""}, "DialogueLine": {"m_TermId": "Intro/2"}}]},
            {"Key": "intro", "DialogueData": [{"_characterKey": {"Value": "Borin"}}]}]})");

    ASSERT_EQ(dialogues.DialogueMap.size(), 2u);
    const auto& intro = *dialogues.DialogueMap.at("Intro");
    ASSERT_EQ(intro.DialogueData.size(), 2u);
    EXPECT_EQ(intro.DialogueData[0].Character, dialogues.CharacterMap.at("Ayla"));
    EXPECT_TRUE(intro.DialogueData[0].IsOnLeft);
    EXPECT_EQ(intro.DialogueData[1].Character, nullptr) << "an empty character key leaves the line without speaker";
    EXPECT_EQ(dialogues.DialogueMap.at("intro")->DialogueData[0].Character->Name, "Borin");

    EXPECT_EQ(dialogues.CharacterMap.at("Ayla")->Poses.at(PoseType::Base).Visual.Key(), "portraits/Ayla");
    EXPECT_TRUE(dialogues.CharacterMap.at("Borin")->Poses.empty()) << "a character without poses";
}

TEST(DialogueSettingsTest, FaultyDataStopsTheInitialization)
{
    // Each document breaks one rule: a character name used twice, a pose type used twice within
    // one character, a dialogue key used twice, and a speaker "ayla" that differs from "Ayla" in
    // case. An unknown speaker therefore throws, while an empty one is accepted.
    const char* faulty[] = {
        R"({"Characters": [{"Name": "Ayla"}, {"Name": "Ayla"}]})",
        R"({"Characters": [{"Name": "Ayla", "_poses": [{"Type": 0}, {"Type": 0}]}]})",
        R"({"Dialogues": [{"Key": "Intro"}, {"Key": "Intro"}]})",
        R"({"Characters": [{"Name": "Ayla"}], "Dialogues": [{"Key": "Intro",
            "DialogueData": [{"_characterKey": {"Value": "ayla"}}]}]})",
    };
    for (const char* json : faulty)
        EXPECT_THROW(Initialized(json), std::invalid_argument) << json;
}
