// Session scripts and the command line: what is accepted, and the message a
// bad line gets.
#include <gtest/gtest.h>

#include "hosts/desktop/options.h"
#include "hosts/desktop/script.h"

using namespace splishmoor;

namespace {

TEST(Script, ParsesEveryCommandWithCommentsAndBlankLines) {
    Script s = parseScript(
        "# a session\n"
        "wait 1.5\n"
        "\n"
        "frames 3   # three frames\n"
        "tap 384 512\n"
        "down 1 2\nmove 3 4\nup 5 6\n"
        "drag 10 20 30 40 0.5\n"
        "back\nbackground\nforeground\nsurface\n"
        "screenshot shots/title screen.png\n"
        "dump\nglobals\n",
        "s.txt");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.commands.size(), 14u);
    EXPECT_EQ(s.commands[0].kind, Command::Wait);
    EXPECT_EQ(s.commands[0].args, std::vector<double>{1.5});
    EXPECT_EQ(s.commands[0].line, 2);
    EXPECT_EQ(s.commands[1].line, 4);
    EXPECT_EQ(s.commands[6].args, (std::vector<double>{10, 20, 30, 40, 0.5}));
    EXPECT_EQ(s.commands[10].kind, Command::Surface);
    // A file name runs to the end of its line, spaces included.
    EXPECT_EQ(s.commands[11].file, "shots/title screen.png");
    EXPECT_EQ(s.commands[13].kind, Command::Globals);
}

// A script and the exact message it must be refused with, which starts with the file name and the
// line number counted from 1.
struct BadLine {
    const char* text;
    const char* error;
};

class BadScripts : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadScripts, NameTheLine) {
    Script s = parseScript(GetParam().text, "play.txt");
    EXPECT_EQ(s.error, GetParam().error);
    // One bad line drops the whole script. The first case has a valid wait before the mistake, and
    // even that must not be kept.
    EXPECT_TRUE(s.commands.empty());
}

// The number of arguments decides whether a finger is named: tap takes two, or three with the
// finger in front, so one and four are both refused. Times are bounded by frames: 10000000 at 60 a
// second is 166666.6667 s. Big values are refused with the number as it was read, so -2e6 shows as
// -2000000.
INSTANTIATE_TEST_SUITE_P(
    Table, BadScripts,
    ::testing::Values(
        BadLine{"wait 1\ntapp 1 2\n", "play.txt:2: unknown command 'tapp'"},
        BadLine{"tap 1\n", "play.txt:1: tap takes 2 numbers (or a finger and 2), got 1"},
        BadLine{"\n\ntap 1 2 3 4\n", "play.txt:3: tap takes 2 numbers (or a finger and 2), got 4"},
        BadLine{"down 0 1 2\n", "play.txt:1: down: the finger must be a whole number from 1 to 10, got 0"},
        BadLine{"up 11 1 2\n", "play.txt:1: up: the finger must be a whole number from 1 to 10, got 11"},
        BadLine{"move 1.5 1 2\n", "play.txt:1: move: the finger must be a whole number from 1 to 10, got 1.5"},
        BadLine{"tap 1e300 2\n", "play.txt:1: tap: coordinates lie within -1000000 and 1000000, got 1e+300"},
        BadLine{"drag 2 0 0 0 -2e6 1\n",
                "play.txt:1: drag: coordinates lie within -1000000 and 1000000, got -2000000"},
        // Times past the bound of frames: one would never end, another
        // overflowed to no frames at all, a third became one frame.
        BadLine{"wait 1e9\n", "play.txt:1: wait: at most 166666.6667 s (10000000 frames), got 1000000000"},
        BadLine{"wait 1.6e17\n", "play.txt:1: wait: at most 166666.6667 s (10000000 frames), got 1.6e+17"},
        BadLine{"drag 1 2 3 4 1e300\n",
                "play.txt:1: drag: at most 166666.6667 s (10000000 frames), got 1e+300"},
        BadLine{"frames 10000001\n", "play.txt:1: frames: a whole number of frames from 0 to 10000000 is needed"},
        BadLine{"wait soon\n", "play.txt:1: wait: 'soon' is not a number"},
        BadLine{"wait nan\n", "play.txt:1: wait: 'nan' is not a number"},
        BadLine{"wait -1\n", "play.txt:1: wait: the time must not be negative"},
        BadLine{"frames 2.5\n", "play.txt:1: frames: a whole number of frames from 0 to 10000000 is needed"},
        BadLine{"screenshot\n", "play.txt:1: screenshot needs a file name"},
        BadLine{"back 1\n", "play.txt:1: back takes 0 numbers, got 1"}));

TEST(Script, TouchCommandsNameTheirFingerOrAreFingerOne) {
    // The last line lies just inside the time bound: 166666 s are 9999960 frames.
    Script s = parseScript("tap 10 20\ndown 2 30 40\nmove 2 31 41\nup 10 5 6\ndrag 3 1 2 3 4 0.5\nwait 166666\n",
                           "s.txt");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.commands.size(), 6u);
    // Covers the five touch commands; the wait at the end has no finger to check. The tap and the
    // wait are the lines that don't name one.
    const int fingers[] = {1, 2, 2, 10, 3};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.commands[i].finger, fingers[i]) << i;
    // The finger is taken off the front, so args holds the same numbers whether or not a finger
    // was written.
    EXPECT_EQ(s.commands[1].args, (std::vector<double>{30, 40}));
    EXPECT_EQ(s.commands[4].args, (std::vector<double>{1, 2, 3, 4, 0.5}));
}

TEST(Script, MissingFileOrAFolderIsNamed) {
    Script s = loadScript("/nonexistent/session.txt");
    EXPECT_EQ(s.error, "/nonexistent/session.txt: cannot open the script");
    // On Linux a folder can be opened for reading and only fails later, so it needs a check and a
    // message of its own.
    s = loadScript("/tmp");
    EXPECT_EQ(s.error, "/tmp: is a folder, not a script");
}

TEST(Script, FormattedCommandsParseBack) {
    // Written just as formatCommand writes it, since the result is compared as text: numbers
    // without trailing zeros, and the finger left out when it is 1, as in the tap and the up. A
    // comment or an extra space here would not survive the round trip.
    const char* text = "tap 12.25 1000\nframes 7\nback\ndown 2 5 6\ndrag 4 1 2 3 4 0.25\nup 9.5 1\n";
    Script s = parseScript(text, "x");
    ASSERT_EQ(s.error, "");
    std::string again;
    for (const auto& c : s.commands) again += formatCommand(c) + "\n";
    EXPECT_EQ(again, text);
}

// The arguments as a user types them, without the program's name, which the test puts in front.
struct ArgCase {
    std::vector<const char*> argv;
    const char* error;  // "" when accepted
};

class CommandLine : public ::testing::TestWithParam<ArgCase> {};

TEST_P(CommandLine, AcceptsOrExplains) {
    std::vector<const char*> argv{"splishmoor"};
    argv.insert(argv.end(), GetParam().argv.begin(), GetParam().argv.end());
    // Unlike the argv of main, this list has no null pointer after its last entry, so the parser
    // has to go by the count.
    ParseResult r = parseOptions(int(argv.size()), argv.data());
    EXPECT_EQ(r.error, GetParam().error);
}

// --headless and --script are each refused without the other. A size of 0x600 has the right form
// but no width, and gets the same message as one that can't be read.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    ::testing::Values(
        ArgCase{{}, ""},
        ArgCase{{"--headless", "--script", "a.txt", "--trace", "t.jsonl", "--size", "1536x2048", "--seed", "7"}, ""},
        ArgCase{{"--size", "800x600", "--mute", "--fullscreen", "--promo-url", "https://example.org/x"}, ""},
        ArgCase{{"--headless"}, "--headless needs --script FILE"},
        ArgCase{{"--script", "a.txt"}, "--script runs headless: add --headless"},
        ArgCase{{"--size", "800"}, "--size: '800' is not WxH"},
        ArgCase{{"--size", "0x600"}, "--size: '0x600' is not WxH"},
        ArgCase{{"--size"}, "--size needs a value WxH"},
        ArgCase{{"--seed", "x1"}, "--seed: 'x1' is not a number"},
        ArgCase{{"--promo-url", "file:///etc/passwd"}, "--promo-url: only http and https URLs"},
        ArgCase{{"--frobnicate"}, "unknown option '--frobnicate'"}));

// The table above is registered as Table/CommandLine, so this plain suite of the same name doesn't
// clash with it.
TEST(CommandLine, ReadsTheValues) {
    const char* argv[] = {"splishmoor", "--headless", "--script", "s.txt", "--size", "1024x768", "--seed", "42"};
    // The 8 is the length of argv, program name included, and must change along with the list. The
    // error isn't looked at here, so a refused command line would show up as wrong values.
    Options o = parseOptions(8, argv).options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.width, 1024);
    EXPECT_EQ(o.height, 768);
    EXPECT_EQ(o.seed, 42u);
}

}  // namespace
