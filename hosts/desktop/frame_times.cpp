/*
 * Writes one line of timings for each frame and collects the same numbers by scene name for a
 * closing summary. open() must succeed first, since frame() and finish() do nothing without a
 * file. frame() takes the director's last timing, adds wall time and resident memory, and appends
 * the samples to its scene. finish() sorts out medians and percentiles from all the kept samples,
 * writes them as comment lines and closes the file, after which later frames are ignored. Memory
 * use grows with the number of frames, as no sample is discarded.
 */
#include "hosts/desktop/frame_times.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "engine/director/director.h"
#include "engine/scene/scene.h"

namespace splishmoor {
namespace {

// The steady clock does not jump when the system time is set, so differences between two readings
// are real durations.
double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The value below which a share q of the sorted samples lie (nearest rank).
double quantile(std::vector<double> v, double q) {
    // Nearest rank takes sample ceil(q * n), counted from 1: of 150 samples the median is the 75th
    // (index 74) and p99 is the 149th, as 148.5 rounds up. With 10 samples p99 is simply the
    // largest. The vector is a copy because nth_element reorders it.
    if (v.empty()) return 0;
    const double n = double(v.size());
    size_t k = q >= 1.0 ? v.size() - 1 : size_t(std::max(1.0, std::ceil(q * n))) - 1;
    std::nth_element(v.begin(), v.begin() + long(k), v.end());
    return v[k];
}

}  // namespace

bool FrameTimes::open(const std::string& path, std::string& error) {
    file_.reset(std::fopen(path.c_str(), "w"));
    if (!file_) {
        error = "cannot write the frame times '" + path + "'";
        return false;
    }
    std::fputs("frame\tt\tscene\tupdate_ms\tdraw_ms\tpresent_ms\tframe_ms\twall_ms\trss_mib\n", file_.get());
    statm_ = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    // The first frame's wall time is counted from here.
    lastEnd_ = steadySeconds();
    return true;
}

void FrameTimes::frame(const stage::Director& director) {
    if (!file_) return;
    const double now = steadySeconds();
    if (first_) {
        first_ = false;
        auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
        std::fprintf(file_.get(), "# first frame presented at steady-clock ns %lld\n", static_cast<long long>(ns.count()));
    }
    // Resident memory now: the second field of statm, in pages.
    double rssMiB = 0;
    if (statm_ >= 0) {
        char buf[128];
        // Reading at offset 0 gets fresh figures each time without reopening or seeking. One byte
        // is held back for the terminator that strtoull needs.
        ssize_t n = ::pread(statm_, buf, sizeof buf - 1, 0);
        if (n > 0) {
            buf[n] = 0;
            char* p = buf;
            std::strtoull(p, &p, 10);
            // The first strtoull only moves p past the first field. With 4096-byte pages, 25600
            // resident pages come to 100 MiB.
            rssMiB = double(std::strtoull(p, nullptr, 10)) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
        }
    }
    std::string name = "-";
    if (stage::Scene* s = director.getRunningScene()) name = s->layerName();
    const auto& t = director.lastFrameTiming();
    const double ms = 1000.0;
    std::fprintf(file_.get(), "%lu\t%.4f\t%s\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%.1f\n", director.frameCount(),
                 director.totalTime(), name.c_str(), t.update * ms, t.draw * ms, t.present * ms, t.total * ms,
                 (now - lastEnd_) * ms, rssMiB);
    lastEnd_ = now;
    // try_emplace keeps the entry of a scene seen before, so returning to a scene adds to its
    // earlier samples and it keeps its first place in order_.
    auto [it, added] = scenes_.try_emplace(name);
    if (added) order_.push_back(name);
    Scene& s = it->second;
    s.frame.push_back(t.total * ms);
    s.update.push_back(t.update * ms);
    s.draw.push_back(t.draw * ms);
    s.present.push_back(t.present * ms);
    s.peakRssMiB = std::max(s.peakRssMiB, rssMiB);
    // A frame of exactly the budget is not over it.
    if (t.total * ms > kBudgetMs) ++s.over;
}

std::string FrameTimes::finish() {
    if (!file_ || finished_) return {};
    finished_ = true;
    std::string out;
    char line[256];
    std::snprintf(line, sizeof line, "%-24s %7s %8s %8s %8s %5s %9s %9s %8s %9s %8s\n", "scene", "frames", "median",
                  "p99", "max", "over", "update50", "update99", "draw50", "present50", "rss_mib");
    out += line;
    Scene all;
    auto row = [&](const std::string& name, const Scene& s) {
        std::snprintf(line, sizeof line, "%-24s %7zu %8.2f %8.2f %8.2f %5d %9.3f %9.3f %8.2f %9.2f %8.0f\n",
                      name.c_str(), s.frame.size(), quantile(s.frame, 0.5), quantile(s.frame, 0.99),
                      quantile(s.frame, 1.0), s.over, quantile(s.update, 0.5), quantile(s.update, 0.99),
                      quantile(s.draw, 0.5), quantile(s.present, 0.5), s.peakRssMiB);
        out += line;
    };
    for (const std::string& name : order_) {
        const Scene& s = scenes_.at(name);
        row(name, s);
        // The last row is computed from the pooled samples, not from the scenes' medians: three
        // frames of 10 ms in one scene and one of 30 ms in another give a median of 10, not 20.
        for (auto v : {&Scene::frame, &Scene::update, &Scene::draw, &Scene::present})
            (all.*v).insert((all.*v).end(), (s.*v).begin(), (s.*v).end());
        all.over += s.over;
        all.peakRssMiB = std::max(all.peakRssMiB, s.peakRssMiB);
    }
    row("all", all);
    struct rusage ru {};
    getrusage(RUSAGE_SELF, &ru);
    // Linux gives ru_maxrss in KiB. It is the kernel's own peak, so it also covers moments between
    // the samples taken in frame().
    std::snprintf(line, sizeof line, "peak resident memory of the process: %.0f MiB\n", double(ru.ru_maxrss) / 1024.0);
    out += line;
    std::fputs("#\n", file_.get());
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        // Each summary line ends in a newline, so find() succeeds here. The '#' keeps the summary
        // out of the table for a program that reads the file.
        std::fprintf(file_.get(), "# %s\n", out.substr(start, end - start).c_str());
        start = end + 1;
    }
    file_.reset();
    if (statm_ >= 0) ::close(statm_);
    statm_ = -1;
    return out;
}

}  // namespace splishmoor
