/*
 * Finds assets by trying an ordered list of directories, and reads or writes whole files as raw
 * bytes. The list is one function-local static that setSearchPaths replaces and fullPath walks on
 * each call; nothing found is cached, so a file that appears later is picked up.
 */
#include "engine/base/file_utils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace stage {

namespace {
std::vector<std::string>& paths() {
    static std::vector<std::string> p;
    return p;
}
bool isFile(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

void FileUtils::setSearchPaths(std::vector<std::string> p) { paths() = std::move(p); }
const std::vector<std::string>& FileUtils::searchPaths() { return paths(); }

std::string FileUtils::fullPath(const std::string& name) {
    if (name.empty()) return {};
    if (name[0] == '/') return isFile(name) ? name : std::string();
    for (const auto& dir : paths()) {
        // An empty entry means the name as given: joining it with a slash would turn "a.png" into
        // "/a.png".
        std::string candidate = dir.empty() ? name : dir + "/" + name;
        if (isFile(candidate)) return candidate;
    }
    return isFile(name) ? name : std::string();
}

std::optional<std::string> FileUtils::readAll(const std::string& full) {
    std::ifstream in(full, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool FileUtils::writeAll(const std::string& path, const void* data, size_t size, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(data, 1, size, f) == size && std::fflush(f) == 0;
    // fclose may overwrite errno, so the write's reason is kept first; a failing fclose supplies
    // the reason only when the write had succeeded.
    int saved = errno;
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (!ok) error = std::strerror(saved ? saved : EIO);
    return ok;
}

}  // namespace stage
