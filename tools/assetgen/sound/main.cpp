// soundgen: synthesises every sound of the game into an asset directory.
//
//   soundgen --out DIR [--verbose] [--only FILE]
//
// Writes each sound under its file name and "sounds.txt", one line per sound:
// file name, exact length in seconds, "loop" or "once", channels, separated
// by tabs (the names contain spaces). --verbose prints the key figures of every sound.
// Fails when a sound breaks the level rules (silent, or peaking too high).

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

#include "encode.h"
#include "sounds.h"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

int usage() {
    std::fprintf(stderr, "usage: soundgen --out DIR [--verbose] [--only FILE]\n");
    return 2;
}

bool writeList(const fs::path& dir) {
    fs::path tmp = dir / "partial-sounds.txt";
    {
        std::ofstream out(tmp, std::ios::binary);
        for (const SoundSpec& s : soundTable()) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%.6f", static_cast<double>(frameCount(s)) / kRate);
            out << s.file << '\t' << seconds << '\t' << (s.loop ? "loop" : "once") << '\t'
                << s.channels << '\n';
        }
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(tmp, dir / "sounds.txt", ec);
    return !ec;
}

// Synthesises one sound, checks its levels and writes it; returns an error.
std::string make(const SoundSpec& spec, const fs::path& outDir, Figures& f) {
    Audio a = synthesise(spec);
    f = measure(a);
    if (f.peakDb > kPeakCeilingDb + 0.01 || f.lufs < spec.lufs - 12) {
        char msg[96];
        std::snprintf(msg, sizeof msg, "breaks the level rules (peak %.2f dB, %.2f LUFS)", f.peakDb, f.lufs);
        return msg;
    }
    // Written under a temporary name, so a broken run leaves no half file.
    const fs::path target = outDir / spec.file;
    const fs::path tmp = outDir / ("partial-" + std::string(spec.file));
    std::string error = encodeAudio(a, spec.file, tmp.string());
    std::error_code ec;
    if (error.empty()) {
        fs::rename(tmp, target, ec);
        if (ec) error = ec.message();
    }
    if (!error.empty()) fs::remove(tmp, ec);
    return error;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path outDir;
    bool verbose = false;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            outDir = argv[++i];
        } else if (arg == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else if (arg == "--verbose") {
            verbose = true;
        } else {
            return usage();
        }
    }
    if (outDir.empty()) return usage();
    av_log_set_level(AV_LOG_ERROR);
    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", outDir.c_str(), ec.message().c_str());
        return 1;
    }

    // Every sound is independent: synthesise and encode them side by side,
    // then report in table order.
    struct Result {
        const SoundSpec* spec;
        Figures figures{};
        std::string error;
    };
    std::vector<Result> results;
    for (const SoundSpec& spec : soundTable())
        if (only.empty() || only == spec.file) results.push_back({&spec, {}, {}});
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < results.size();) results[i].error = make(*results[i].spec, outDir, results[i].figures);
    };
    std::vector<std::thread> pool;
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    for (unsigned w = 0; w < workers; ++w) pool.emplace_back(work);
    for (auto& t : pool) t.join();

    int failures = 0;
    if (verbose)
        std::printf("%-24s %7s %4s %2s %8s %8s %8s\n", "file", "seconds", "loop", "ch", "peak dB", "rms dB", "LUFS");
    for (const Result& r : results) {
        const Figures& f = r.figures;
        if (verbose)
            std::printf("%-24s %7.3f %4s %2d %8.2f %8.2f %8.2f\n", r.spec->file, f.seconds,
                        r.spec->loop ? "yes" : "no", r.spec->channels, f.peakDb, f.rmsDb, f.lufs);
        if (!r.error.empty()) {
            std::fprintf(stderr, "soundgen: %s: %s\n", r.spec->file, r.error.c_str());
            ++failures;
        }
    }
    const size_t written = results.size();
    if (!only.empty() && written == 0) {
        std::fprintf(stderr, "soundgen: no sound named \"%s\"\n", only.c_str());
        return 1;
    }
    // The list is written last and only after a clean run: the build takes
    // it as the sign that the pack's sounds are complete.
    if (only.empty() && failures == 0 && !writeList(outDir)) {
        std::fprintf(stderr, "soundgen: cannot write sounds.txt\n");
        return 1;
    }
    return failures ? 1 : 0;
}
