// GoogleTest fixture for tests that use the window system: starts the headless platform
// layer, turns the driver's failure path into a test failure (unless the test expects
// failures) and shuts the layer down afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Lets the driver's failure path run without failing the test; the descriptions
    // collect in failures_.
    void expectDriverFailures() { allowFailures_ = true; }

    // Registers a class with the procedure (and class styles, background).
    static void registerTestClass(const char* name, PlatWindowProc procedure,
                                  uint32_t classStyle = 0, int background = kBrushWhite);

    // The texts of the message boxes shown so far, in order.
    static std::vector<std::string> notices();

    std::vector<std::string> failures_;   // failure descriptions reported by the driver
    bool allowFailures_ = false;          // failures are expected by the test

private:
    static void onDriverFailure(const char* description, void* context);
};
