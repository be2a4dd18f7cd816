// Replay driver of a fuzz target for builds without libFuzzer: runs every file of the
// corpus through LLVMFuzzerTestOneInput, then a fixed, seeded set of mutants of each
// (truncations, flipped bytes, overwritten 32-bit words, spliced tails), so that a test
// run exercises the reader on damaged input the same way every time.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <ftw.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// Small deterministic generator (xorshift) so every run tries the same mutants.
uint64_t gSeed = 0x9e3779b97f4a7c15ULL;
uint64_t nextRandom()
{
    gSeed ^= gSeed << 13;
    gSeed ^= gSeed >> 7;
    gSeed ^= gSeed << 17;
    return gSeed;
}

bool readWholeFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return false;
    bytes.clear();
    uint8_t buffer[65536];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    fclose(f);
    return true;
}

// Collects the regular files of a path: the file itself or the files of a folder, sorted.
void collectInputs(const std::string& path, std::vector<std::string>& files)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return;
    if (S_ISREG(st.st_mode)) {
        files.push_back(path);
        return;
    }
    if (!S_ISDIR(st.st_mode))
        return;
    DIR* dir = opendir(path.c_str());
    if (!dir)
        return;
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] != '.')
            names.push_back(path + "/" + entry->d_name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        collectInputs(name, files);
}

// Builds mutant number k of an input.
void makeMutant(const std::vector<uint8_t>& input, int k, std::vector<uint8_t>& out)
{
    out = input;
    size_t n = out.size();
    switch (k % 5) {
    case 0: // truncated at a random length
        out.resize(n ? nextRandom() % n : 0);
        break;
    case 1: // a few bytes flipped
        for (int i = 0; i < 4 && n; ++i)
            out[nextRandom() % n] ^= uint8_t(1u << (nextRandom() % 8));
        break;
    case 2: { // an aligned 32-bit word overwritten with a boundary value
        static const uint32_t kValues[] = {0u, 1u, 0x7fffffffu, 0x80000000u, 0xffffffffu, 0x00010000u};
        if (n >= 4) {
            size_t at = (nextRandom() % (n / 4)) * 4;
            uint32_t v = kValues[nextRandom() % (sizeof kValues / sizeof kValues[0])];
            memcpy(&out[at], &v, 4);
        }
        break;
    }
    case 3: // a block of bytes removed from the middle
        if (n > 8) {
            size_t at = nextRandom() % (n - 4);
            size_t len = 1 + nextRandom() % std::min<size_t>(64, n - at);
            out.erase(out.begin() + at, out.begin() + at + len);
        }
        break;
    default: // a random tail appended
        for (int i = 0, m = int(nextRandom() % 64); i < m; ++i)
            out.push_back(uint8_t(nextRandom()));
        break;
    }
}

// Removes one entry of the scratch folder (children first).
int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return remove(path);
}

} // namespace

int main(int argc, char** argv)
{
    int mutants = 100;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        if (strncmp(argv[i], "-mutants=", 9) == 0)
            mutants = atoi(argv[i] + 9);
        else if (argv[i][0] != '-')
            collectInputs(argv[i], inputs);
    }
    if (inputs.empty()) {
        fprintf(stderr, "no corpus files\n");
        return 1;
    }
    // The target writes its scratch files into the working folder: give it a fresh one.
    char home[] = "/tmp/tessaron_fuzz_XXXXXX";
    bool ownHome = !getenv("TESSARON_HOME") && mkdtemp(home);
    if (ownHome)
        setenv("TESSARON_HOME", home, 1);
    std::vector<uint8_t> bytes, mutant;
    long runs = 0;
    for (const std::string& path : inputs) {
        if (!readWholeFile(path, bytes))
            continue;
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        ++runs;
        for (int k = 0; k < mutants; ++k) {
            makeMutant(bytes, k, mutant);
            LLVMFuzzerTestOneInput(mutant.data(), mutant.size());
            ++runs;
        }
    }
    printf("%zu corpus files, %ld runs\n", inputs.size(), runs);
    if (ownHome)
        nftw(home, removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    return 0;
}
