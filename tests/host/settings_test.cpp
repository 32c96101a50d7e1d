// The host's settings file: where it lives, what it accepts, and that a
// bad line costs only itself.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "host/program.h"
#include "hosts/desktop/host_settings.h"
#include "hosts/desktop/options.h"

namespace fs = std::filesystem;
using namespace splishmoor;

namespace {

// Formatting and parsing must be exact inverses for a value that sets the fields, 0 included,
// without a warning on the way.
TEST(HostSettings, ReadsWhatItWritesAndKeepsGoodLinesBesideBadOnes) {
    HostSettings s{.fullscreen = true, .musicVolume = 35, .effectsVolume = 0, .online = false};
    LoadedSettings back = parseSettings(formatSettings(s), "settings.conf");
    EXPECT_TRUE(back.warnings.empty());
    EXPECT_EQ(back.settings, s);

    LoadedSettings mixed = parseSettings(
        "# comment\n\n  music-volume = 20   # quiet\nfullscreen = maybe\neffects-volume = 101\n"
        "volume 3\ncolour = blue\nonline = no\r\n",
        "c.conf");
    EXPECT_EQ(mixed.settings.musicVolume, 20);
    // This line ends in CR LF; the carriage return must be dropped, or the value would not read as
    // 'no'.
    EXPECT_FALSE(mixed.settings.online);
    EXPECT_FALSE(mixed.settings.fullscreen);       // the bad value leaves the default
    // Clamping 101 would give 100 as well, so the value alone cannot show that the line was
    // ignored; the second warning does.
    EXPECT_EQ(mixed.settings.effectsVolume, 100);
    // Fatal, because the lines below index the vector.
    ASSERT_EQ(mixed.warnings.size(), 4u);
    EXPECT_EQ(mixed.warnings[0], "c.conf:4: fullscreen is yes or no, not 'maybe'; ignored");
    EXPECT_EQ(mixed.warnings[1], "c.conf:5: effects-volume is 0 to 100, not '101'; ignored");
    EXPECT_EQ(mixed.warnings[2], "c.conf:6: not a 'key = value' line, ignored");
    EXPECT_EQ(mixed.warnings[3], "c.conf:7: unknown setting 'colour', ignored");
}

// Gives each test an empty folder and lets it change the two variables that settingsPath depends
// on; both are put back afterwards, so later tests in the process see the original environment.
class SettingsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run side by side apart; the removal clears what
        // an earlier process with the same id may have left.
        dir = fs::temp_directory_path() / ("splishmoor-settings-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        saveEnv("XDG_CONFIG_HOME", xdg);
        saveEnv("HOME", home);
    }
    void TearDown() override {
        restoreEnv("XDG_CONFIG_HOME", xdg);
        restoreEnv("HOME", home);
        fs::remove_all(dir);
    }
    static void saveEnv(const char* name, std::optional<std::string>& out) {
        // The text is copied because a later setenv may invalidate the pointer from getenv. An
        // unset variable leaves the optional empty, which differs from one set to an empty string.
        if (const char* v = std::getenv(name)) out = v;
    }
    static void restoreEnv(const char* name, const std::optional<std::string>& v) {
        if (v)
            setenv(name, v->c_str(), 1);
        else
            unsetenv(name);
    }
    fs::path dir;
    std::optional<std::string> xdg, home;
};

TEST_F(SettingsFolder, FollowsXdgAndFallsBackToHome) {
    setenv("XDG_CONFIG_HOME", (dir / "cfg").c_str(), 1);
    setenv("HOME", (dir / "home").c_str(), 1);
    EXPECT_EQ(settingsPath(), (dir / "cfg" / "splishmoor" / "settings.conf").string());
    setenv("XDG_CONFIG_HOME", "relative/cfg", 1);   // a relative path is not a config folder: ignored
    EXPECT_EQ(settingsPath(), (dir / "home" / ".config" / "splishmoor" / "settings.conf").string());
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(settingsPath(), (dir / "home" / ".config" / "splishmoor" / "settings.conf").string());
    unsetenv("HOME");
    // With neither variable there is no place for the file, and the answer is an empty path, not a
    // relative one.
    EXPECT_EQ(settingsPath(), "");
}

TEST_F(SettingsFolder, SavingMakesTheFolderAndReplacesTheFileWhole) {
    // Neither "new" nor the folder inside it exists, so the first save has to make two levels.
    std::string path = (dir / "new" / "splishmoor" / "settings.conf").string();
    EXPECT_EQ(loadSettings(path).settings, HostSettings{});   // none yet: defaults, no warning
    EXPECT_TRUE(loadSettings(path).warnings.empty());
    std::string error;
    HostSettings s{.musicVolume = 10};
    ASSERT_TRUE(saveSettings(path, s, error)) << error;
    s.online = false;
    ASSERT_TRUE(saveSettings(path, s, error)) << error;
    EXPECT_EQ(loadSettings(path).settings, s);
    // Exactly one entry after two saves: no temporary or backup file stays beside settings.conf.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(path).parent_path()), fs::directory_iterator{}), 1);

    // A plain file stands where the parent folder would go, which makes the save fail even for
    // root, where a permission bit would not.
    fs::path blocked = dir / "file";
    std::ofstream(blocked) << "x";
    EXPECT_FALSE(saveSettings((blocked / "settings.conf").string(), s, error));
    EXPECT_NE(error.find(blocked.string()), std::string::npos) << error;
}

TEST_F(SettingsFolder, TheWindowsOptionsChangeTheKeptSettingsAndHeadlessRunsLeaveThemAlone) {
    // The child processes inherit this, so the program reads and writes under the test's own
    // folder.
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    fs::path file = dir / "splishmoor" / "settings.conf";
    // No display here: the program stops before the window, having kept the options.
    ProgramRun live = runCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" +
                                 std::string(SPLISHMOOR_PROGRAM) + "' --offline --music-volume 30 --windowed");
    EXPECT_EQ(live.status, 1) << live.output;
    EXPECT_NE(live.output.find("no display"), std::string::npos) << live.output;
    LoadedSettings kept = loadSettings(file.string());
    // --windowed gives fullscreen its default, false, so it does not appear here.
    EXPECT_EQ(kept.settings, (HostSettings{.musicVolume = 30, .online = false}));

    fs::path script = dir / "s.txt";
    std::ofstream(script) << "frames 1\n";
    // Both options contradict the kept file, so a headless run that saved would show up in the
    // comparison below.
    ProgramRun headless = runProgram("--headless --script '" + script.string() + "' --online --effects-volume 5");
    EXPECT_EQ(headless.status, 0) << headless.output;
    EXPECT_EQ(loadSettings(file.string()).settings, kept.settings);
}

TEST(HostSettings, OptionsOverrideOnlyWhatTheyName) {
    const char* argv[] = {"splishmoor", "--effects-volume", "0", "--fullscreen"};
    Options o = parseOptions(4, argv).options;
    HostSettings kept{.musicVolume = 40, .online = false};
    // An option given as 0 still counts as given: effects go to 0, while music stays at the kept
    // 40 and online stays false.
    EXPECT_EQ(withOptions(kept, o), (HostSettings{.fullscreen = true, .musicVolume = 40, .effectsVolume = 0,
                                                  .online = false}));
}

}  // namespace
