// Shared set-up of the core tests: the item sizes, the layers, the model tables and the
// scratch records, a 3-D model with a known coincidence tolerance, and the headless
// platform answering every message box with O.K. while counting the notices shown.
#pragma once

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/objects.h"
#include "core/defaults.h"
#include "core/memory.h"
#include "core/tables.h"
#include "platform/platform.h"
#include "view/view_state.h"

// Starts the headless platform with O.K. answering every message box.
inline void startHeadlessNotices()
{
    if (!platIsStarted())
        platStartup(kBackendHeadless);
    platHeadlessClearModalHandlers();
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
}

// Number of message boxes shown so far whose text is `text`.
inline int countNoticesWithText(const char* text)
{
    int n = 0;
    for (int i = 0; i < platHeadlessModalCount(); i++) {
        PlatModalRecord record;
        if (platHeadlessGetModalRecord(i, &record) && record.kind == kModalMessageBox &&
            std::strcmp(record.text, text) == 0)
            n++;
    }
    return n;
}

// The model tables and scratch records of a fresh 3-D model, tolerance 0.01.
inline void startCoreTables()
{
    startHeadlessNotices();
    setRecordSizes();
    initLayers();
    allocModelTables();
    resetNodeTable();
    resetPointTable();
    gModelDimension = 3;
    gCoincidenceTolerance = 0.01;
    gNodeMergingOn = 1;
    gFirstGeneratedNode = 0;
}

class CoreTablesTest : public ::testing::Test {
protected:
    void SetUp() override { startCoreTables(); }
};

// A node appended at (x, y, z) without any search.
inline NodeRecord* appendTestNode(double x, double y, double z)
{
    const double p[3] = {x, y, z};
    return appendNodeAt(p);
}
