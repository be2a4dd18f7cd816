// Cost of the node coincidence search and of node creation through the scratch node,
// against the size of the node table (10^5 and 10^6 nodes), so that their growth with
// model size is known. The search is a linear scan in table order.
#include <benchmark/benchmark.h>

#include "core/objects.h"
#include "core/defaults.h"
#include "core/memory.h"
#include "core/tables.h"

namespace {

const double kSpacing = 1.0;    // grid spacing of the bench model
const double kTolerance = 0.01; // coincidence tolerance of the bench model

// A fresh node table holding n nodes on a 100 x 100 x k grid, appended without search.
void buildNodeGrid(int n)
{
    static bool started = false;
    if (!started) {
        setRecordSizes();
        started = true;
    }
    for (int i = 0; i < gNodeCount; i++)
        freeBlock(gNodeTable[i]);
    freeBlock(gNodeTable);
    gNodeTable = nullptr;
    gNodeCount = 0;
    gNodeCapacity = kInitialNodeCapacity;
    growNodeTable(0);
    resetNodeTable();
    gModelDimension = 3;
    gCoincidenceTolerance = kTolerance;
    gNodeMergingOn = 1;
    gFirstGeneratedNode = 0;
    for (int i = 0; i < n; i++) {
        const double p[3] = {(i % 100) * kSpacing, ((i / 100) % 100) * kSpacing, (i / 10000) * kSpacing};
        appendNodeAt(p);
    }
}

// A search that finds nothing: the whole table is scanned.
void BM_FindNodeAtMiss(benchmark::State& state)
{
    buildNodeGrid((int)state.range(0));
    NodeRecord probe = {};
    probe.pos[0] = 0.5;
    probe.pos[1] = 0.5;
    probe.pos[2] = 0.5;
    for (auto _ : state)
        benchmark::DoNotOptimize(findNodeAt(&probe));
    state.counters["nodes/s"] = benchmark::Counter((double)state.range(0) * state.iterations(),
                                                   benchmark::Counter::kIsRate);
}

// A search that finds the node in the middle of the table.
void BM_FindNodeAtHitMiddle(benchmark::State& state)
{
    int n = (int)state.range(0);
    buildNodeGrid(n);
    NodeRecord probe = {};
    for (int i = 0; i < 3; i++)
        probe.pos[i] = gNodeTable[n / 2]->pos[i] + 0.004;
    for (auto _ : state)
        benchmark::DoNotOptimize(findNodeAt(&probe));
}

// Creating a new node (no coincident node exists) in a table of n nodes: one full scan
// and one append per node.
void BM_FindOrAddNewNode(benchmark::State& state)
{
    buildNodeGrid((int)state.range(0));
    double z = -1.0;
    for (auto _ : state) {
        const double p[3] = {0.25, 0.25, z};
        z -= kSpacing;
        benchmark::DoNotOptimize(findOrAddNode(p));
    }
}

// Reusing an existing node (found near the end of the table) in a table of n nodes.
void BM_FindOrAddExistingNode(benchmark::State& state)
{
    int n = (int)state.range(0);
    buildNodeGrid(n);
    double p[3];
    for (int i = 0; i < 3; i++)
        p[i] = gNodeTable[n - 1]->pos[i];
    for (auto _ : state)
        benchmark::DoNotOptimize(findOrAddNode(p));
}

// Appending without a search, for comparison: the cost of the table itself.
void BM_AppendNodeAt(benchmark::State& state)
{
    buildNodeGrid((int)state.range(0));
    double z = -1.0;
    for (auto _ : state) {
        const double p[3] = {0.25, 0.25, z};
        z -= kSpacing;
        benchmark::DoNotOptimize(appendNodeAt(p));
    }
}

// Building a whole model of n distinct nodes through findOrAddNode from an empty table
// (n^2/2 coordinate tests): the cost a mesh generator pays with merging on.
void BM_BuildModelWithMerging(benchmark::State& state)
{
    int n = (int)state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        buildNodeGrid(0);
        state.ResumeTiming();
        for (int i = 0; i < n; i++) {
            const double p[3] = {(i % 100) * kSpacing, ((i / 100) % 100) * kSpacing, (i / 10000) * kSpacing};
            benchmark::DoNotOptimize(findOrAddNode(p));
        }
    }
    state.counters["nodes"] = n;
}

BENCHMARK(BM_FindNodeAtMiss)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindNodeAtHitMiddle)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindOrAddNewNode)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindOrAddExistingNode)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AppendNodeAt)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildModelWithMerging)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
