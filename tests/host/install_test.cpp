// Finding the asset pack, and the program as `cmake --install` lays it out:
// an installed program plays from its installed pack and never from the
// build tree; without a pack it says where it looked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/program.h"
#include "test_folder.h"
#include "hosts/desktop/asset_pack.h"

namespace fs = std::filesystem;
using namespace splishmoor;

namespace {

// Gives each test a folder of its own, in which it builds packs and install layouts. TearDown also
// runs after a failed ASSERT, so the folder goes away then too.
class Folders : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testfolder::fresh("splishmoor-install");
    }
    void TearDown() override { fs::remove_all(dir); }

    // A small pack: the manifest and what it lists, each file with the
    // first bytes of its kind (a pack's files are looked at for damage).
    fs::path pack(const std::string& where, std::vector<std::string> files = {"a.png", "b c.m4a"}) {
        // The place is relative to the test's folder and may be several levels deep. The files
        // themselves must be plain names, since no folders are made for them. The manifest is
        // closed on return, so a caller reads it complete.
        fs::path p = dir / where;
        fs::create_directories(p);
        std::ofstream manifest(p / "manifest.txt");
        for (const auto& f : files) {
            manifest << f << "\n";
            std::ofstream(p / f, std::ios::binary) << wholeFile(f);
        }
        return p;
    }
    // Picks the content by the name's ending; a name that is neither .png nor .m4a gets the single
    // byte x, which the property list case below counts on being refused.
    static std::string wholeFile(const std::string& name) {
        static const unsigned char kPng[] = {
            0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0x0D, 'I', 'H', 'D', 'R', 0, 0, 0, 1, 0, 0, 0, 1,
            8, 6, 0, 0, 0, 0x1F, 0x15, 0xC4, 0x89, 0, 0, 0, 0x0A, 'I', 'D', 'A', 'T', 0x78, 0x9C, 0x63, 0, 1, 0, 0,
            5, 0, 1, 0x0D, 0x0A, 0x2D, 0xB4, 0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
        // The length test comes first because size() - 4 would wrap around for a shorter name and
        // compare() would throw.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0)
            return std::string(reinterpret_cast<const char*>(kPng), sizeof kPng);
        // The length is given because the text has zero bytes in it, at which a plain C string
        // would end. The literal is in two pieces because the f of ftyp would otherwise be read as
        // a further digit of the hex escape.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".m4a") == 0)
            return std::string("\0\0\0\x18" "ftypM4A \0\0\0\0", 16);
        return "x";
    }
    fs::path dir;
};

TEST_F(Folders, APackIsAManifestWithEveryFileItLists) {
    EXPECT_EQ(whyNotAPack(pack("good").string()), "");
    EXPECT_EQ(whyNotAPack((dir / "none").string()), "no such folder");
    fs::create_directories(dir / "empty");
    EXPECT_EQ(whyNotAPack((dir / "empty").string()), "no manifest.txt: not an asset pack");
    // The manifest still lists the file after it is removed, and that mismatch is what is
    // reported. The name has a space in it, so a manifest line must be taken whole.
    fs::path broken = pack("broken");
    fs::remove(broken / "b c.m4a");
    EXPECT_EQ(whyNotAPack(broken.string()), "\"b c.m4a\" of manifest.txt is missing");
    // The sound list names its files in the first of tab-separated columns.
    fs::path sounds = pack("sounds");
    // The manifest is satisfied here, and so is the first sound, which pack() wrote. Only the
    // second name has no file, so the message must come from reading sounds.txt as well.
    std::ofstream(sounds / "sounds.txt") << "b c.m4a\t1.0\tonce\t1\nBG.m4a\t31.9\tloop\t2\n";
    EXPECT_EQ(whyNotAPack(sounds.string()), "\"BG.m4a\" of sounds.txt is missing");
}

// A damaged pack is refused at start, by the file that is damaged.
TEST_F(Folders, APackWithADamagedFileIsNoPack) {
    // One way to spoil a good pack: the file to overwrite, its new content, and how the refusal
    // must begin.
    struct Damage {
        const char* file;
        std::string bytes;
        const char* why;
    };
    // The first case keeps 40 of the image's 67 bytes, so it still starts as a PNG and must be
    // told apart from a file that never was an image. An empty file has its own wording.
    const Damage cases[] = {
        {"a.png", wholeFile("a.png").substr(0, 40), "\"a.png\" of manifest.txt is damaged: a PNG cut short"},
        {"a.png", "", "\"a.png\" of manifest.txt is damaged: empty"},
        {"a.png", "GIF89a", "\"a.png\" of manifest.txt is damaged: not a PNG, JPEG or TIFF image"},
        {"b c.m4a", "garbage!", "\"b c.m4a\" of manifest.txt is damaged: not an MPEG-4 audio file"},
    };
    int n = 0;
    for (const Damage& d : cases) {
        // A new folder for each case, so that the damage of one never shows up in the next.
        fs::path p = pack("damaged" + std::to_string(n++));
        // The stream is a temporary and closes at the end of the statement, so the new bytes are
        // on disk before the pack is looked at.
        std::ofstream(p / d.file, std::ios::binary | std::ios::trunc) << d.bytes;
        // rfind from position 0 matches only at the start, so the message may go on with more
        // detail after the expected words.
        EXPECT_EQ(whyNotAPack(p.string()).rfind(d.why, 0), 0u) << whyNotAPack(p.string());
    }
    fs::path plist = pack("plist", {"stars.plist"});
    EXPECT_EQ(whyNotAPack(plist.string()), "\"stars.plist\" of manifest.txt is damaged: not a particle property list");
}

TEST_F(Folders, TheSearchFollowsWhereTheProgramRuns) {
    fs::path build = dir / "build" / "hosts" / "desktop";
    fs::create_directories(build);
    // This pack exists through the whole test, so each later search that doesn't return it has
    // passed it over and not merely missed it.
    fs::path buildPack = pack("build/assets");
    fs::path staged = dir / "stage" / "usr" / "games";
    fs::create_directories(staged);
    // programDir ends in a slash and buildProgramDir doesn't, yet the two must count as the same
    // folder. The relative pack is resolved from programDir: from stage/usr/games it leads to
    // stage/usr/share/games/splishmoor.
    PackPlaces places{.programDir = build.string() + "/",
                      .buildProgramDir = build.string(),
                      .buildPack = buildPack.string(),
                      .relativePack = "../share/games/splishmoor",
                      .installedPack = (dir / "usr" / "share" / "games" / "splishmoor").string()};

    // From its build folder: the build's pack.
    EXPECT_EQ(findAssetPack(places).found, buildPack.string());

    // Installed (staged under a DESTDIR): its own pack, relative to itself,
    // then the configured place; never the build tree, though it exists.
    places.programDir = staged.string();
    // Neither installed place exists yet, so both are listed with their reason, in the order they
    // were tried.
    PackSearch none = findAssetPack(places);
    EXPECT_EQ(none.found, "");
    ASSERT_EQ(none.looked.size(), 2u);
    // The path is shown with its .. step resolved, not as program folder plus relative path.
    EXPECT_EQ(none.looked[0], (dir / "stage/usr/share/games/splishmoor").string() + " (no such folder)");
    EXPECT_EQ(none.looked[1], places.installedPack + " (no such folder)");
    std::string message = noPackMessage(none);
    EXPECT_NE(message.find(none.looked[0]), std::string::npos);
    EXPECT_NE(message.find(none.looked[1]), std::string::npos);
    EXPECT_EQ(message.find(buildPack.string()), std::string::npos);

    // The configured place is filled first and is found while the program's own is still missing.
    // Once both exist, the program's own pack wins, which proves the order.
    fs::path installed = pack("usr/share/games/splishmoor");
    EXPECT_EQ(findAssetPack(places).found, installed.string());
    fs::path own = pack("stage/usr/share/games/splishmoor");
    EXPECT_EQ(findAssetPack(places).found, own.string());

    // --assets replaces the search, and a folder that is no pack is refused.
    places.explicitDir = (dir / "build").string();
    // Both installed packs made above are still there, but an explicit folder ends the search: a
    // single place is listed and nothing falls back to them. The folder does hold a pack one level
    // down, in assets, and that doesn't count.
    PackSearch refused = findAssetPack(places);
    EXPECT_EQ(refused.found, "");
    EXPECT_EQ(refused.looked, std::vector<std::string>{places.explicitDir + " (no manifest.txt: not an asset pack)"});
}

TEST_F(Folders, TheProgramWithoutAPackExitsOneNamingThePlace) {
    fs::create_directories(dir / "empty");
    fs::path script = dir / "s.txt";
    std::ofstream(script) << "frames 1\n";
    ProgramRun r = runProgram("--headless --script '" + script.string() + "' --assets '" + (dir / "empty").string() + "'");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("no asset pack found; looked in:\n  " + (dir / "empty").string() +
                            " (no manifest.txt: not an asset pack)"),
              std::string::npos)
        << r.output;
}

TEST_F(Folders, TheProgramWithADamagedPackExitsOneNamingItAndTheFile) {
    // Works on a copy, because the asset folder is shared with the other tests and must stay
    // whole.
    fs::path copy = dir / "damaged";
    fs::copy(SPLISHMOOR_ASSET_DIR, copy, fs::copy_options::recursive);
    fs::resize_file(copy / "bg_main_screen.png", 100);  // cut short, as a broken download leaves it
    fs::path script = dir / "s.txt";
    std::ofstream(script) << "frames 1\n";
    ProgramRun r = runProgram("--headless --script '" + script.string() + "' --assets '" + copy.string() + "'");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find(copy.string() + " (\"bg_main_screen.png\" of manifest.txt is damaged: a PNG cut short"),
              std::string::npos)
        << r.output;
}

// `cmake --install` of this build into a staging folder, as a packager does.
TEST_F(Folders, TheInstalledProgramPlaysFromItsInstalledPack) {
    fs::path stage = dir / "stage";
    // DESTDIR is put in front of the absolute prefix, so the files land in stage/opt/splishmoor
    // and nothing is written to the real /opt.
    ProgramRun install = runCommand("DESTDIR='" + stage.string() + "' '" + SPLISHMOOR_CMAKE + "' --install '" +
                                    SPLISHMOOR_BINARY_DIR + "' --prefix /opt/splishmoor");
    ASSERT_EQ(install.status, 0) << install.output;
    fs::path root = stage / "opt" / "splishmoor";
    fs::path program = root / SPLISHMOOR_INSTALL_PROGRAM_DIR / "splishmoor";
    fs::path pack = root / SPLISHMOOR_INSTALL_PACK_DIR;
    ASSERT_TRUE(fs::is_regular_file(program)) << install.output;
    for (const char* file : {"manifest.txt", "splishmoor-icon.png", "angrybirdsregular.ttf",
                             "angrybirdsregular-LICENSE.txt", "Arial-LICENSE.txt"})
        EXPECT_TRUE(fs::is_regular_file(pack / file)) << file;
    EXPECT_NE(readFile(pack / "angrybirdsregular-LICENSE.txt").find("SIL OPEN FONT LICENSE"), std::string::npos);
    EXPECT_NE(readFile(pack / "Arial-LICENSE.txt").find("GNU GENERAL PUBLIC LICENSE"), std::string::npos);
    for (const char* file : {"share/applications/org.splishmoor.Splishmoor.desktop",
                             "share/metainfo/org.splishmoor.Splishmoor.metainfo.xml",
                             "share/man/man6/splishmoor.6.gz", "share/doc/splishmoor/LICENSE",
                             "share/doc/splishmoor/copyright"})
        EXPECT_TRUE(fs::is_regular_file(root / file)) << file;
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        std::string s = std::to_string(size);
        EXPECT_TRUE(fs::is_regular_file(root / "share/icons/hicolor" / (s + "x" + s) / "apps/org.splishmoor.Splishmoor.png"))
            << size;
    }

    fs::path script = dir / "s.txt";
    std::ofstream(script) << "wait 1\nscreenshot " << (dir / "shot.png").string() << "\n";
    // Passes no --assets, so the program has to find its pack by itself. It is called twice,
    // before and after the pack is moved away, and both calls see the same script.
    auto play = [&] {
        return runCommand("'" + program.string() + "' --headless --script '" + script.string() + "' --trace '" +
                          (dir / "t.jsonl").string() + "'");
    };
    ProgramRun r = play();
    ASSERT_EQ(r.status, 0) << r.output;
    std::string trace = readFile(dir / "t.jsonl");
    EXPECT_NE(trace.find(R"("ev":"scene","name":"MainScreen")"), std::string::npos) << trace;
    // The scene alone would not prove a whole pack, since the game can carry on without a picture
    // and only note it in the trace.
    EXPECT_EQ(trace.find("asset-missing"), std::string::npos) << trace;

    // Without its pack it names the places it looked in (the configured one
    // must not hold a pack of its own on this machine for that).
    if (fs::exists(SPLISHMOOR_INSTALLED_PACK)) GTEST_SKIP() << SPLISHMOOR_INSTALLED_PACK << " exists here";
    // Moved within the test's folder, so a plain rename is enough and TearDown removes it with the
    // rest.
    fs::rename(pack, dir / "moved-pack");
    r = play();
    EXPECT_EQ(r.status, 1) << r.output;
    // The program prints a normalized path, so the expected one is normalized too before they are
    // compared.
    EXPECT_NE(r.output.find(pack.lexically_normal().string() + " (no such folder)"), std::string::npos) << r.output;
    // The asset folder of the build must not turn up among the places, or an installed program
    // would depend on the build tree.
    EXPECT_EQ(r.output.find(SPLISHMOOR_ASSET_DIR), std::string::npos) << r.output;
}

TEST(Program, SaysItsVersionAndKeepsTheGameLogOffStandardErrorUnlessVerbose) {
    ProgramRun v = runProgram("--version");
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.output.rfind(std::string("splishmoor ") + SPLISHMOOR_VERSION + "\n", 0), 0u) << v.output;

    // This test has no fixture folder: the process id keeps runs apart, and both files are removed
    // by hand before the checks.
    fs::path script = fs::temp_directory_path() / ("splishmoor-verbose-" + std::to_string(::getpid()) + ".txt");
    fs::path trace = script;
    trace.replace_extension(".jsonl");
    // The title's more button hands the host the store's link, which an
    // offline host logs and leaves unopened.
    std::ofstream(script) << "frames 1\ntap 638 225\n";
    std::string args = "--headless --offline --script '" + script.string() + "' --trace '" + trace.string() + "'";
    ProgramRun quiet = runProgram(args);
    // Read before the second run, which writes its trace to the same path. Otherwise the check of
    // the quiet run would look at the verbose one.
    std::string quietTrace = readFile(trace);
    ProgramRun verbose = runProgram(args + " --verbose");
    fs::remove(script);
    fs::remove(trace);
    EXPECT_EQ(quiet.status, 0) << quiet.output;
    // Holds for stdout and stderr together, as runProgram joins them. The log line must still
    // reach the trace.
    EXPECT_EQ(quiet.output, "");
    EXPECT_NE(quietTrace.find(R"("ev":"log","text":"offline, not opened: market://)"), std::string::npos) << quietTrace;
    EXPECT_NE(verbose.output.find("splishmoor: offline, not opened: market://"), std::string::npos) << verbose.output;
}

}  // namespace
