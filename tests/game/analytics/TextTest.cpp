/*
 * Pins down the exact text the analytics code produces: JSON, hashes, and cleaned names and
 * labels. The functions are called directly, with no server or application. Much of it depends on
 * treating strings as 16-bit units and not as bytes, so many inputs lie outside ASCII.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "kestrix/Cleaner.h"
#include "kestrix/Utils.h"
#include "kestrix/hashing/SHA1.h"
#include "platform/core/Random.h"

namespace vorlax::kestrix {
namespace {

using nlohmann::json;

TEST(AnalyticsJson, SortsBySixteenBitUnitsAndDropsOtherKinds) {
    const json map =
        json::parse(R"({"id2": "", "id": ["x", 1, {"n": null}, []], "a": "\"\\/\n\u0001é", "B": {},
                                     "\uFF21": "last", "😀": "pair", "number": 3, "flag": true})");
    // The emoji sorts before the full-width A because its first 16-bit unit, D83D, is below FF21;
    // by code point it would come last. Numbers, booleans and nulls disappear, also from inside
    // arrays and nested objects.
    EXPECT_EQ(Utils::dictionaryToJSON(map),
              R"({"B":{},"a":"\"\\/\n\u0001é","id":["x",{},[]],"id2":"","😀":"pair","Ａ":"last"})");
    EXPECT_EQ(Utils::dictionaryToJSON(nullptr) + Utils::arrayToJSON(nullptr), "{}[]");
}

TEST(AnalyticsJson, AStockParserAcceptsItWhateverTheBytes) {
    // None of these is valid UTF-8. The seed below is fixed, so a failure among the random strings
    // can be repeated.
    std::vector<std::string> texts = {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82",
                                      "\xF8\x88\x80\x80\x80"};
    platform::RandomSource random(1);
    for (int i = 0; i < 300; ++i) {
        std::string& text = texts.emplace_back(random.below(40), ' ');
        for (char& byte : text) byte = static_cast<char>(random.below(256));
    }
    for (const std::string& text : texts) EXPECT_TRUE(json::accept(Utils::dictionaryToJSON({{text, text}})));
    // Each stray byte gets its own replacement character, so two bytes become two.
    EXPECT_EQ(Utils::stringToJSON("a\xE2\x82z"), "\"a\uFFFD\uFFFDz\"");
}

TEST(AnalyticsHash, TakesTheLowByteOfEachUnit) {
    EXPECT_EQ(SHA1::hash("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // U+0161 and U+2063 have the low bytes 61 and 63, which are "a" and "c".
    EXPECT_EQ(SHA1::hash("\u0161b\u2063"), SHA1::hash("abc"));
    // The emoji is the pair D83D DE00, which leaves 3D 00. The length is given because the second
    // byte is zero.
    EXPECT_EQ(SHA1::hash("😀"), SHA1::hashBytes(std::string("\x3D\x00", 2)));
    EXPECT_EQ(SHA1::hashToBase64("abc"), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
}

TEST(AnalyticsCleaning, Names) {
    const Cleaner cleaner(false);
    // ".page" is added unless the name already ends in it; "a.homepage" lacks the dot and gets it.
    const std::pair<const char*, const char*> counters[] = {{" Home  Page ", "home_page.page"},
                                                            {"a.home.page", "a.home.page"},
                                                            {"a-_b", "a_b.page"},
                                                            {"a.homepage", "a.homepage.page"},
                                                            {" ", "no.name.page"}};
    for (const auto& [dirty, clean] : counters)
        EXPECT_EQ(cleaner.validateAndCleanCounterName(dirty, false), clean);
    EXPECT_EQ(cleaner.validateAndCleanCounterName("", true), "no.start.page");
    EXPECT_EQ(cleaner.cleanAppName(" My-App  v1.0é "), "My-App_v1.0_");
}

TEST(AnalyticsCleaning, Labels) {
    // What a value may hold depends on its key: the same text keeps its spaces under the mode but
    // gets hyphens under "name", and a language keeps its capitals. A pair goes if its key or
    // value is cleaned away to nothing.
    const Labels dirty = {{" Vorlax Mode ", "Play With TV"},
                          {"Name", "Play With TV"},
                          {"language", " en GB "},
                          {"a.b", "--A--"},
                          {"__x__", "Tick's é-Trick"},
                          {" ", "no key"},
                          {"no_value", "?!"}};
    const Labels clean = {{"vorlax_mode", "play with tv"},
                          {"name", "play-with-tv"},
                          {"language", "en-GB"},
                          {"a_b", "a"},
                          {"x", "tick-s -trick"}};
    EXPECT_EQ(Cleaner(false).sanitizeLabels(dirty), clean);
}

}  // namespace
}  // namespace vorlax::kestrix
