// Automation scripts: what the parser refuses (with the line), how lines are
// split, and how `expect` compares values from the state.
#include "engine/automation/Script.h"

#include <gtest/gtest.h>

#include "engine/automation/StateQuery.h"

namespace eng::automation {
namespace {

TEST(ScriptParse, RefusesBadLinesWithTheirNumber) {
  // Each row pairs a bad line with a fragment of the message it must give. The number rows
  // separate two failures: 1e300 fits a double and is refused for its range, while 1e400 is beyond
  // the largest double (about 1.8e308) and is refused as not a number.
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "unknown command 'dance'"},
      {"frames ten", "frames must be a whole number"},
      {"frames -1", "must not be negative"},
      {"wait", "usage: wait"},
      {"expect /scene/name == mainmenu", "strings need quotes"},
      {"expect scene == 1", "a pointer starts with '/'"},
      {"expect /a ~= 1", "unknown comparison"},
      {"until /frame >= 10 soon", "seconds must be a number"},
      {"until /name == menu", "is not JSON"},
      {"touch press 1 2", "touch takes down, move or up"},
      {"axis Sideways 1", "unknown axis"},
      {"axis Horizontal 2", "within -1..1"},
      {"button jump", "unknown button"},
      {"key NoSuchKey", "unknown key"},
      {"pref set coins int 1.5", "whole number"},
      {"pref set coins double 1", "int, float or string"},
      {"autoplay maybe", "on or off"},
      {"state now", "usage: state"},
      {"click \"Canvas/Play", "unterminated"},
      // Numbers the runner cannot turn into frames or pixels.
      {"wait 1e300", "seconds out of range"},
      {"wait 1e400", "seconds must be a number"},
      {"hold shoot 1e10", "seconds out of range"},
      {"keyhold Space 2e9", "seconds out of range"},
      {"until /frame >= 10 1e300", "seconds out of range"},
      {"swipe 0 0 10 10 1e300", "seconds out of range"},
      {"swipe 0 0 1e300 10 0.2", "a coordinate out of range"},
      {"tap 1e7 5", "x out of range"},
      {"touch down 5 -1e300", "y out of range"},
  };
  for (auto [line, message] : cases) {
    SCOPED_TRACE(line);
    Script s;
    ScriptError e;
    std::string text = std::string("# a comment\nframes 1\n\n") + line + "\nstate\n";
    ASSERT_FALSE(ParseScript(text, s, e));
    EXPECT_EQ(e.line, 4);
    EXPECT_NE(e.message.find(message), std::string::npos) << e.message;
  }
}

// A line of a million words is read once: it is refused with its number
// instead of stalling the run before it starts.
TEST(ScriptParse, HugeLineIsRefusedWithItsNumber) {
  // One valid command word followed by a million arguments, about two megabytes in a single line.
  // A parser that rescans the line for each word would need quadratic time here.
  std::string line = "wait";
  for (int i = 0; i < 1000000; ++i) line += " 1";
  Script s;
  ScriptError e;
  ASSERT_FALSE(ParseScript("frames 1\n" + line + "\n", s, e));
  EXPECT_EQ(e.line, 2);
  EXPECT_NE(e.message.find("usage: wait"), std::string::npos) << e.message;
}

TEST(ScriptParse, SplitsWordsQuotesAndComments) {
  Script s;
  ScriptError e;
  // A # after a space starts a comment, but inside quotes it is text, as the "a # b" value shows.
  // Unquoted spaces stay part of a click path and of a string pref, so neither needs quotes.
  ASSERT_TRUE(ParseScript("click Canvas/Main Menu/Play   # the big button\n"
                          "pref set name string Ada Lovelace\n"
                          "pref set tag string \"a # b\"\n"
                          "until /x == \"a b\" 5\n"
                          "until /frame >= 10\n"
                          "expect /list contains [1, 2]\n"
                          "key escape\n"
                          "call Shop.Buy ball \"red one\"\n",
                          s, e))
      << e.line << ": " << e.message;
  // An assertion rather than an expectation, because the lines below index the commands and would
  // read past the end if one were lost.
  ASSERT_EQ(s.commands.size(), 8u);
  EXPECT_EQ(s.commands[0].target, "Canvas/Main Menu/Play");
  EXPECT_EQ(s.commands[1].value, "Ada Lovelace");
  EXPECT_EQ(s.commands[2].value, "a # b");
  // The quotes make the value a JSON string and do not belong to it. The space inside must not be
  // taken for the gap before the trailing seconds.
  EXPECT_EQ(s.commands[3].condition.value, "a b");
  EXPECT_EQ(s.commands[3].limit, 5);
  // An until without seconds gets a limit of 600.
  EXPECT_EQ(s.commands[4].limit, 600);
  EXPECT_EQ(s.commands[5].condition.value, nlohmann::json::parse("[1,2]"));
  // The script wrote "escape"; the parser stores the key's own spelling.
  EXPECT_EQ(s.commands[6].target, "Escape");
  // The operation's name comes first in args, followed by its arguments, with a quoted one kept
  // whole.
  EXPECT_EQ(s.commands[7].args, (std::vector<std::string>{"Shop.Buy", "ball", "red one"}));
}

TEST(StateQuery, Comparisons) {
  auto state = nlohmann::json::parse(R"js({
    "frame": 5, "ratio": 0.5, "name": "mainmenu", "flag": "True", "on": true,
    "log": ["scene loaded: mainmenu (1)", "coins 20"], "nums": [1, 2.5], "obj": {"k": 1}
  })js");
  struct Case {
    const char* line;
    bool holds;
  };
  // Numbers compare by value, so 5 equals 5.0, but types do not convert: 5 is not "5", and the
  // string "True" is not true. Ordering a number against a string is false. With contains, a
  // string looks for a substring, an array for a whole element (so "coins" misses "coins 20") and
  // an object for a key. A pointer that leads nowhere, such as index 7 of a two-entry log, makes
  // the comparison false instead of raising an error.
  const Case cases[] = {
      {"expect /frame == 5", true},        {"expect /frame == 5.0", true},
      {"expect /frame != 5", false},       {"expect /frame < 6", true},
      {"expect /frame <= 5", true},        {"expect /frame > 5", false},
      {"expect /frame >= 4.5", true},      {"expect /ratio == 0.5", true},
      {"expect /name == \"mainmenu\"", true}, {"expect /name < \"z\"", true},
      {"expect /flag == \"True\"", true},  {"expect /flag == true", false},
      {"expect /on == true", true},        {"expect /frame == \"5\"", false},
      {"expect /frame < \"9\"", false},    {"expect /name contains \"menu\"", true},
      {"expect /log contains \"coins 20\"", true}, {"expect /log contains \"coins\"", false},
      {"expect /nums contains 2.5", true}, {"expect /nums contains 1.0", true},
      {"expect /obj contains \"k\"", true}, {"expect /log/1 == \"coins 20\"", true},
      {"expect /missing == 1", false},     {"expect /log/7 == 1", false},
      {"expect /log/x == 1", false},       {"expect /frame/deeper == 1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Script s;
    ScriptError e;
    ASSERT_TRUE(ParseScript(c.line, s, e)) << e.message;
    std::string got;
    // Holds reports the value it found through got, which a failing row then prints.
    EXPECT_EQ(Holds(state, s.commands[0].condition, &got), c.holds) << got;
  }
}

}  // namespace
}  // namespace eng::automation
