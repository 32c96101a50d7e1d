#pragma once
// Asset lookup: file names the game uses are resolved against the search
// paths (the asset pack directory first).

#include <optional>
#include <string>
#include <vector>

namespace stage {

class FileUtils {
public:
    static void setSearchPaths(std::vector<std::string> paths);
    static const std::vector<std::string>& searchPaths();
    // The full path of an existing file, or empty.
    static std::string fullPath(const std::string& name);
    static std::optional<std::string> readAll(const std::string& fullPath);
    // Writes the bytes as the whole file; false with the reason in `error`
    // when any step fails (a full device included: the data is flushed and
    // the file closed before success is reported).
    static bool writeAll(const std::string& path, const void* data, size_t size, std::string& error);
};

}  // namespace stage
