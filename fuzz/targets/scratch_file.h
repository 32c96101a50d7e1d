#pragma once
// A file of this process for loaders that read from a path: rewritten with
// each input, removed at exit.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

class ScratchFile {
public:
    explicit ScratchFile(const char* name) {
        const char* dir = std::getenv("TMPDIR");
        path_ = std::string(dir && *dir ? dir : "/tmp") + "/splishmoor-fuzz-" + std::to_string(::getpid()) + "-" + name;
    }
    ~ScratchFile() { std::remove(path_.c_str()); }
    bool write(const void* data, size_t size) {
        std::FILE* f = std::fopen(path_.c_str(), "wb");
        if (!f) return false;
        bool ok = std::fwrite(data, 1, size, f) == size;
        return std::fclose(f) == 0 && ok;
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace fuzz
