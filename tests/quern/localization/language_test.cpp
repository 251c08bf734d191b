/*
 * Checks the way of a text from a language file to a label on screen. The first tests feed the
 * reader strings directly and compare the table or the error message. The others load a scene with
 * a language database and a label, step the engine so that the label can settle, then change the
 * language and look at text, size and font. The chosen language is kept in the preferences, so a
 * test that needs another one at the start stores it before it loads the scene.
 */
#include "engine/math/random.h"
#include "engine/storage/preferences.h"
#include "quern/core/xml_collection.h"
#include "quern/localization/text_mesh_language_dependent.h"
#include "quern/module.h"
#include "tests/support/engine_test.h"

namespace quern {
namespace {

using engine::TextMesh;
using enum SystemLanguageExtended;

// Covers what the reader has to tell apart: a comment with an open brace, a scale, text that keeps
// its outer spaces, brackets inside a text, and an entry written without any spaces.
constexpr std::string_view sample = R"(multilang=true
- A comment {
Level {
  English {Level}
  German [scale=0.8] { Stufe-1 }
  Swedish [ TRIM=0 ] { Nivå [och] lite till }
}
Extra{English{more}}
)";

// Reads a file into a fresh table and joins its entries as "key = text;". They come out in the
// table's order and not the file's, so Extra stands before Level. "texts" is the name that error
// messages give for the file.
std::string contents(std::string_view file, std::string_view language, std::string_view fallback = {}) {
    textTable table;
    readLanguageFile(file, {language, fallback, "texts"}, table);
    std::string all;
    for (const auto& entry : table) all += entry.second.ToString() + ";";
    return all;
}

TEST(LanguageFile, TakesTheLanguageOrItsFallback) {
    EXPECT_EQ(contents(sample, "English"), "Extra = more;Level = Level;");
    // Level has a German text, and Extra falls back to English. An entry with neither language is
    // left out, as Extra is in the next check.
    EXPECT_EQ(contents(sample, "German", "English"), "Extra = more;Level = Stufe-1;");
    EXPECT_EQ(contents(sample, "Danish", "Swedish"), "Level =  Nivå [och] lite till ;");
    EXPECT_EQ(contents(sample, "French"), "");
    // With a header of 1 an entry holds its text directly and the language asked for plays no
    // part. Line breaks stay in the text, and an open brace inside it is an ordinary character.
    EXPECT_EQ(contents("Languages =1\r\nA {one\ntwo}B[scale=2]{{}", "French"), "A = one\ntwo;B = {;");
    // Without a header nothing is read, and that is no error.
    EXPECT_EQ(contents("A {no header}", "French"), "");
}

TEST(LanguageFile, FaultsAreNamed) {
    const std::pair<std::string, const char*> faults[] = {
        {"languages=1\nA {a}\nA {b}", "Duplicate keys found \"A\" at [Line: 3"},
        {"languages=1\nA [scale= 2] {a}", "Unable to parse scale from "},
        {"languages=1\nA [Big] {a}", "No matching '=' found after param \"big]{a}\" in file texts"},
        {"languages=1\nA {a}}", "(state)ParseError in texts at Line: 2"},
        {"languages=1\nA {abc", "'abc'\nDIAGNOSTICS: multiLang=False\t{} [] count: 1,0 0,0"},
        {"languages=1\nA", "(state)ReadKey"},
        {"languages=2\nA { English {a}", "(state)ReadLanguage"},
        {"languages=2\nA { Old English {a} }", "Invalid character 'E' code: 69 while parsing language id: \"Old\""},
    };
    for (const auto& row : faults) {
        EXPECT_THAT([&] { contents(row.first, "English"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(row.second)));
    }
}

TEST(LanguageFile, DamageGivesAnErrorAtWorst) {
    // A fixed seed makes a failing round come back on the next run.
    engine::Random::seed(1);
    for (int round = 0; round < 2000; ++round) {
        std::string file(sample.substr(0, engine::Random::range(1, static_cast<int>(sample.size()))));
        // Replaces one byte of the shortened file with a character that means something to the
        // reader, or with the lead byte of a two-byte UTF-8 character, which may then stand alone.
        file[engine::Random::range(0, static_cast<int>(file.size()))] = "{}[]=- \xC3"[round % 8];
        // A runtime_error is a fair answer to damage; an exception of another type gets past the
        // catch and fails the test, with the damaged file as its message.
        EXPECT_NO_THROW(try { contents(file, "Danish", "Swedish"); } catch (const std::runtime_error&){}) << file;
    }
}

class Languages : public test::EngineTest {
protected:
    Languages() : EngineTest(registerQuern) { writeResource("texts.txt", sample); }

    /// Loads the sample texts, and an object "label" with a text mesh and these entries.
    Handle<TextMesh> showLabel(const std::string& entries) {
        // The label stands before the database in the scene, so it has to manage until there is
        // one. The entries go into the label's own map and may add several components.
        loadScene("objects:\n- {name: label, TextMesh: {}, " + entries +
                  "}\n- languageDatabase: {LanguageFiles: texts}");
        step(3);
        return find<TextMesh>("label");
    }
};

TEST_F(Languages, TheAppsTextsChangeOnScreenAndTheChoiceSurvivesARestart) {
    const auto scene =
        "objects: [{use: languages/database}, {Camera: {}, at: [0, 0, -10]}, {name: label, TextMesh: {}, "
        "textMeshLanguageDependent: Score}]";
    // Thai is not among the app's texts, so English is chosen, and the choice is stored without
    // anyone asking for it.
    engine::Application::environment().language = engine::SystemLanguage::Thai;
    loadScene(scene);
    step();
    EXPECT_EQ(find<TextMesh>("label")->text(), "Score");
    EXPECT_EQ(engine::Preferences::getInt("Language"), 10);
    // A copy, because changing the language replaces the entries. Comparing keys and size
    // afterwards shows that Swedish has just the entries that English has.
    const auto english = languageDatabase::Current->TextEntries;

    languageDatabase::setCurrentLanguage(Swedish);
    EXPECT_EQ(find<TextMesh>("label")->text(), "Poäng");
    EXPECT_EQ(languageDatabase::Current->TextEntries.size(), english.size());
    for (const auto& entry : english) EXPECT_TRUE(languageDatabase::GetEntry(entry.first)) << entry.first;

    restart();
    loadScene(scene);
    step();
    EXPECT_EQ(find<TextMesh>("label")->text(), "Poäng");
}

TEST_F(Languages, ABadStoredChoiceAndAMissingDatabaseAreHarmless) {
    // Without a database the given default comes back, and a change of language is an error in the
    // log but not an exception.
    EXPECT_EQ(languageDatabase::GetText("Level", "?"), "?");
    languageDatabase::setCurrentLanguage(German);
    EXPECT_TRUE(log.takeError("Can't change language"));

    engine::Preferences::setInt("Language", 4711);
    EXPECT_EQ(showLabel("textMeshLanguageDependent: Level")->text(), "Level");
    // With the label gone, a change of language must not reach for it any more.
    engine::destroyNow(engine::Scene::find("label"));
    languageDatabase::setCurrentLanguage(German);
    EXPECT_EQ(languageDatabase::GetText("Level"), "Stufe-1");
}

TEST_F(Languages, ALabelJoinsItsPartsAndScalesByLanguage) {
    const auto label = showLabel(
        "textMeshLanguageDependent: {EntryID: Level, PreText: '(', PostText: ')', DefaultText: none, EntryIDs: "
        "[Absent, Extra]}");
    // The parts are joined by a space, and the absent entry leaves neither text nor a second space
    // behind.
    EXPECT_EQ(label->text(), "(Level more)");
    languageDatabase::setCurrentLanguage(German);
    // The scale comes from the [scale=0.8] of the German text and goes back to 1 when a language
    // has none.
    EXPECT_FLOAT_EQ(label->characterSize(), 0.8f);
    languageDatabase::setCurrentLanguage(French);
    // When no entry is found the default text takes the place of the opening part as well, while
    // the closing part is still added.
    EXPECT_EQ(label->text(), "none)");
    EXPECT_EQ(label->characterSize(), 1);
}

TEST_F(Languages, ALongTextShrinksAndAShortOneGetsItsSizeBack) {
    // The label can shrink through its character size or through its transform. The width limit
    // holds either way, and at the end both must be back at 1, whichever was used.
    for (const std::string byTransform : {"false", "true"}) {
        // Stored before the scene loads, so that the label begins with the long text.
        engine::Preferences::setInt("Language", static_cast<int>(Swedish));
        loadScene(
            "objects:\n- languageDatabase: {LanguageFiles: texts}\n- {name: label, TextMesh: A very long placeholder, "
            "textMeshLanguageDependent: {EntryID: Level, MaxWidthBound: 120, useTransformScale: " +
            byTransform + "}}");
        const auto label = find<TextMesh>("label");
        step(3);
        EXPECT_NEAR(label->bounds().size().x, 120, 0.5f);

        languageDatabase::setCurrentLanguage(English);
        step(3);
        EXPECT_EQ(label->characterSize(), 1);
        EXPECT_EQ(label->transform().localScale().x, 1);
    }
}

TEST_F(Languages, FontsFollowTheLanguageAndEntriesThePlatform) {
    const auto label = showLabel(
        R"(textMeshLanguagePlatformDependent: {EntryID: Level, Entries: [[LinuxPlayer, Extra]], FontGroup: small},
      languageFontCollector: {DefaultFont: {FontGroups: [{FontSize: 40}]},
        Fonts: [{LanguagesExtended: German, FontGroups: [{FontSize: 30}, {GroupName: small, FontSize: 20}]}]})");
    // The entry listed for LinuxPlayer replaces Level, since the tests run as that platform unless
    // they set another.
    EXPECT_EQ(label->text(), "more");
    // The default font has no group "small", so its unnamed group serves. German has one, and its
    // 20 wins over the unnamed 30.
    EXPECT_EQ(label->fontSize(), 40);
    languageDatabase::setCurrentLanguage(German);
    EXPECT_EQ(label->fontSize(), 20);
}

TEST_F(Languages, EntriesCanComeFromXml) {
    // Shown only to have a current database to load into.
    showLabel("textMeshLanguageDependent: Level");
    const xmlCollection document(std::string_view(R"(<texts><Hello><English Scale="2">Hi</English></Hello></texts>)"));
    languageDatabase::Current->LoadText(document.root.get());
    EXPECT_EQ(languageDatabase::GetText("Hello"), "Hi");
    EXPECT_EQ(languageDatabase::GetEntry("Hello")->Scale, 2);
    // The same document again brings the key Hello a second time, which is refused as in a text
    // file.
    EXPECT_THROW(languageDatabase::Current->LoadText(document.root.get()), std::runtime_error);
}

}  // namespace
}  // namespace quern
