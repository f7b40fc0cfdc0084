// The command line: the input is split at NUL bytes into arguments. Whatever
// they are, the parser answers with a command whose settings lie in their
// documented ranges, or with an error that says why.

#include "FuzzSupport.h"

#include "app/CommandLine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using fw::fuzz::require;
    std::vector<std::string> args;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const size_t end = std::min(rest.find('\0'), rest.size());
        args.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }

    const fw::ParseResult result = fw::parseCommandLine(args);
    require(result.command.has_value() != !result.error.empty(), "either a command or an error");
    if (!result.command) {
        require(std::none_of(result.error.begin(), result.error.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }),
                "an error is one line with no control bytes");
        return 0;
    }
    const fw::CommandLine& command = *result.command;
    const fw::AutoplaySettings& autoplay = command.autoplay;
    require(autoplay.levels >= 0 && autoplay.levels <= 10, "--levels in range");
    require(autoplay.memoryMB >= 1 && autoplay.memoryMB <= (1 << 20), "--memory-mb in range");
    require(std::isfinite(autoplay.adsFill) && autoplay.adsFill >= 0 && autoplay.adsFill <= 1,
            "--ads-fill in range");
    require(std::isfinite(autoplay.adsLatency) && autoplay.adsLatency >= 0 && autoplay.adsLatency <= 60,
            "--ads-latency in range");
    const bool dataDirGiven = std::find(args.begin(), args.end(), "--data-dir") != args.end();
    require(command.dataDir.empty() || dataDirGiven, "a data folder only when one is named");
    // A data folder is taken as given, never read as an option or split.
    require(command.dataDir.empty() || std::find(args.begin(), args.end(), command.dataDir) != args.end(),
            "the data folder is one argument as given");
    return 0;
}
