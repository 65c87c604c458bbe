// Feeds every file below the folders named on the command line to the fuzz target once, in name
// order: the seed corpus as a regression test, built without libFuzzer by any compiler.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

int main(int argc, char** argv)
{
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator it(argv[i], error), end; !error && it != end;
             it.increment(error))
            if (it->is_regular_file())
                files.push_back(it->path());
        if (error) {
            std::fprintf(stderr, "Cannot list %s: %s\n", argv[i], error.message().c_str());
            return 1;
        }
    }
    // A corpus that went missing must not pass as a clean run.
    if (files.empty()) {
        std::fprintf(stderr, "No input to replay.\n");
        return 1;
    }
    std::sort(files.begin(), files.end());
    // The pace shows in the test's output: a reader that turns slow shows here first.
    const auto start = std::chrono::steady_clock::now();
    for (const std::filesystem::path& file : files) {
        std::error_code error;
        const size_t size = std::filesystem::file_size(file, error);
        std::ifstream stream(file, std::ios::binary);
        // A buffer of exactly the input's size, so that reading past its end shows under the address sanitizer.
        const auto input = std::make_unique<uint8_t[]>(error ? 0 : size);
        if (error || !stream.read(reinterpret_cast<char*>(input.get()), static_cast<std::streamsize>(size))) {
            std::fprintf(stderr, "Cannot read %s\n", file.string().c_str());
            return 1;
        }
        std::printf("%s\n", file.filename().string().c_str());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(input.get(), size);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu inputs replayed in %.3f s (%.0f inputs a second)\n", files.size(), seconds,
                seconds > 0 ? static_cast<double>(files.size()) / seconds : 0.0);
    return 0;
}
