// Session scripts: whatever the text, the parser either names a bad line or
// gives commands that write back as lines which parse to the same commands.
#include <cstddef>
#include <cstdint>
#include <string>

#include "hosts/desktop/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace splishmoor;
    Script s = parseScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    if (!s.error.empty()) {
        if (!s.commands.empty() || s.error.rfind("fuzz.txt:", 0) != 0) __builtin_trap();
        return 0;
    }
    std::string text;
    for (const Command& c : s.commands) text += formatCommand(c) + "\n";
    Script again = parseScript(text, "again.txt");
    if (!again.error.empty() || again.commands.size() != s.commands.size()) __builtin_trap();
    for (size_t i = 0; i < s.commands.size(); ++i) {
        const Command& a = s.commands[i];
        const Command& b = again.commands[i];
        if (a.kind != b.kind || a.finger != b.finger || a.file != b.file || a.args.size() != b.args.size())
            __builtin_trap();
        // Numbers are written with ten significant digits.
        for (size_t k = 0; k < a.args.size(); ++k) {
            double d = a.args[k] - b.args[k];
            double scale = a.args[k] < 0 ? -a.args[k] : a.args[k];
            if ((d < 0 ? -d : d) > 1e-9 * (scale + 1)) __builtin_trap();
        }
    }
    return 0;
}
