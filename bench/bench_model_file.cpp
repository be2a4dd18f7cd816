// Speed of saving and opening a model file of about 10^6 nodes and 10^6 elements (a plate
// of 1000 x 1000 four-node elements), beside the raw speed of writing the same number of
// bytes with plain fwrite in pieces of the model stream's buffer size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/objects.h"
#include "core/memory.h"
#include "core/tables.h"
#include "files/count_block.h"
#include "files/model_file.h"
#include "files/section_elements.h"
#include "model/mesh_objects.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "view/view_state.h"

namespace {

const int kSide = 1000; // elements along each side of the plate

std::string scratchPath(const char* name)
{
    const char* home = std::getenv("TESSARON_HOME");
    return std::string(home && home[0] ? home : "/tmp") + "/" + name;
}

// The workspace and the plate model, made once per process.
void buildPlateOnce()
{
    static bool built = false;
    if (built)
        return;
    built = true;
    platStartup(kBackendHeadless);
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
    setRecordSizes();
    initLayers();
    allocModelWorkspace();
    gModelDimension = 3;
    gNodeMergingOn = 0;
    gEditionCode = kEditionGeneral;
    resetModelFormatState();
    for (int j = 0; j <= kSide; j++)
        for (int i = 0; i <= kSide; i++) {
            const double p[3] = {0.01 * i, 0.01 * j, 0.0};
            appendNodeAt(p)->storedValue = i / (double)kSide;
        }
    gElementTable = (ElementRecord**)allocZeroedArray((int64_t)kSide * kSide, sizeof(ElementRecord*));
    for (int j = 0; j < kSide; j++)
        for (int i = 0; i < kSide; i++) {
            ElementRecord* e = newElementRecord(4, kElementKindSurface);
            int n = j * (kSide + 1) + i;
            e->nodes[0] = gNodeTable[n];
            e->nodes[1] = gNodeTable[n + 1];
            e->nodes[2] = gNodeTable[n + kSide + 2];
            e->nodes[3] = gNodeTable[n + kSide + 1];
            gElementTable[gElementCount++] = e;
        }
    gElementListCount = gElementCount;
}

// Saves the plate into `path`; the file's size.
int64_t savePlate(const std::string& path)
{
    gModelFile = platOpenFile(path.c_str(), kFileRead | kFileWrite, kShareNone, kCreateAlways);
    writeModelFile(true);
    int64_t size = 0;
    getFileStreamSize(gModelFile, &size);
    platCloseFile(gModelFile);
    gModelFile = kNoFileStream;
    return size;
}

void benchSaveModel(benchmark::State& state)
{
    buildPlateOnce();
    const std::string path = scratchPath("bench_plate.vnx");
    int64_t bytes = 0;
    for (auto _ : state)
        bytes = savePlate(path);
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["file_MB"] = (double)bytes / 1e6;
}
BENCHMARK(benchSaveModel)->Unit(benchmark::kMillisecond)->Iterations(5);

void benchOpenModel(benchmark::State& state)
{
    buildPlateOnce();
    const std::string path = scratchPath("bench_plate_open.vnx");
    int64_t bytes = savePlate(path);
    // The plate in memory stays as built; each open reads into the tables it left, so
    // the tables are set aside and put back around the timed part.
    NodeRecord** nodes = gNodeTable;
    int nodeCount = gNodeCount, nodeCapacity = gNodeCapacity;
    ElementRecord** elements = gElementTable;
    int elementCount = gElementCount;
    for (auto _ : state) {
        state.PauseTiming();
        gNodeTable = (NodeRecord**)allocZeroedArray(kInitialNodeCapacity, sizeof(NodeRecord*));
        gNodeCapacity = kInitialNodeCapacity;
        gNodeCount = 0;
        gElementTable = nullptr;
        gModelFile = platOpenFile(path.c_str(), kFileRead, kShareNone, kOpenExisting);
        state.ResumeTiming();
        bool read = loadModelFile();
        state.PauseTiming();
        if (!read)
            state.SkipWithError("the plate did not open");
        platCloseFile(gModelFile);
        gModelFile = kNoFileStream;
        freeElementTableRecords();
        for (int i = 0; i < gNodeCount; i++)
            freeBlock(gNodeTable[i]);
        freeBlock(gNodeTable);
        state.ResumeTiming();
    }
    gNodeTable = nodes;
    gNodeCount = nodeCount;
    gNodeCapacity = nodeCapacity;
    gElementTable = elements;
    gElementCount = gElementListCount = elementCount;
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
}
BENCHMARK(benchOpenModel)->Unit(benchmark::kMillisecond)->Iterations(3);

// The disk's own speed for the same byte count: plain fwrite of 2,000,000-byte pieces.
void benchRawWrite(benchmark::State& state)
{
    buildPlateOnce();
    const std::string path = scratchPath("bench_raw.bin");
    int64_t bytes = savePlate(scratchPath("bench_plate_size.vnx"));
    std::vector<char> piece(2000000, 'x');
    for (auto _ : state) {
        FILE* f = std::fopen(path.c_str(), "wb");
        for (int64_t done = 0; done < bytes; done += (int64_t)piece.size()) {
            size_t n = bytes - done < (int64_t)piece.size() ? (size_t)(bytes - done) : piece.size();
            std::fwrite(piece.data(), 1, n, f);
        }
        std::fclose(f);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
}
BENCHMARK(benchRawWrite)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
