// Tests of run-time libraries and help files: fakes registered by a test, mapped host
// libraries, use counts, missing libraries and exports, and the help viewer.
#include "platform/library.h"
#include "platform/system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

int gVersionCalls = 0;
void fakeVersion() { gVersionCalls++; }
void fakeSupport() {}

TEST(Library, FakeRegisteredByATestLoadsByNameIgnoringCase)
{
    PlatLibraryExport exports[] = {{"HVVersion", fakeVersion}, {"HVSupport", fakeSupport}};
    ASSERT_TRUE(platRegisterFakeLibrary("DrizmetSetting.dll", exports, 2));
    LibraryHandle library = platLoadLibrary("drizmetsetting.DLL");
    ASSERT_NE(library, kNoLibrary);
    PlatProc version = platGetLibraryExport(library, "HVVersion");
    ASSERT_NE(version, nullptr);
    version();
    EXPECT_EQ(gVersionCalls, 1);
    // Export names are exact.
    EXPECT_EQ(platGetLibraryExport(library, "hvversion"), nullptr);
    EXPECT_EQ(platGetLastError(), kPlatErrProcNotFound);
    EXPECT_EQ(platGetLibraryExport(library, "HVMissing"), nullptr);
    EXPECT_EQ(platGetLibraryExport(library, nullptr), nullptr);

    // A second load is the same library with one more use.
    LibraryHandle again = platLoadLibrary("C:/Program/DrizmetSetting.dll");
    EXPECT_EQ(again, library);
    EXPECT_TRUE(platFreeLibrary(again));
    EXPECT_NE(platGetLibraryExport(library, "HVSupport"), nullptr);
    EXPECT_TRUE(platFreeLibrary(library));
    EXPECT_EQ(platGetLibraryExport(library, "HVSupport"), nullptr);
    EXPECT_EQ(platGetLastError(), kPlatErrInvalidHandle);
    EXPECT_FALSE(platFreeLibrary(library));
}

TEST(Library, MissingLibraryTakesTheFailurePath)
{
    platSetLastError(0);
    EXPECT_EQ(platLoadLibrary("DrizmetSetting.dll"), kNoLibrary);
    EXPECT_EQ(platGetLastError(), kPlatErrModNotFound);
    EXPECT_EQ(platLoadLibrary(nullptr), kNoLibrary);
    EXPECT_EQ(platLoadLibrary(""), kNoLibrary);
    // A mapping to a host library that does not exist fails the same way.
    ASSERT_TRUE(platMapLibrary("BrlAgent64.DLL", "/no/such/libbrlagent.so"));
    EXPECT_EQ(platLoadLibrary("BrlAgent64.DLL"), kNoLibrary);
    EXPECT_EQ(platGetLastError(), kPlatErrModNotFound);
    const LibraryHandle bad[] = {kNoLibrary, 0x00100001u, 0xFFFFFFFFu};
    for (LibraryHandle handle : bad) {
        EXPECT_EQ(platGetLibraryExport(handle, "x"), nullptr);
        EXPECT_FALSE(platFreeLibrary(handle));
    }
}

TEST(Library, MappedHostLibraryGivesItsExports)
{
    ASSERT_TRUE(platMapLibrary("mathlib.dll", "libm.so.6"));
    LibraryHandle library = platLoadLibrary("MATHLIB.DLL");
    ASSERT_NE(library, kNoLibrary);
    typedef double (*CosineFunction)(double);
    CosineFunction cosine = (CosineFunction)platGetLibraryExport(library, "cos");
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(platGetLibraryExport(library, "no_such_symbol_here"), nullptr);
    EXPECT_TRUE(platFreeLibrary(library));
    // Removing the mapping makes the name unknown again.
    EXPECT_TRUE(platMapLibrary("mathlib.dll", nullptr));
    EXPECT_EQ(platLoadLibrary("mathlib.dll"), kNoLibrary);
}

TEST(Library, ReRegisteredFakeReplacesTheOldOne)
{
    PlatLibraryExport first[] = {{"A", fakeSupport}};
    PlatLibraryExport second[] = {{"B", fakeSupport}};
    platRegisterFakeLibrary("x.dll", first, 1);
    platRegisterFakeLibrary("X.DLL", second, 1);
    LibraryHandle library = platLoadLibrary("x.dll");
    EXPECT_EQ(platGetLibraryExport(library, "A"), nullptr);
    EXPECT_NE(platGetLibraryExport(library, "B"), nullptr);
    platFreeLibrary(library);
    platClearLibraryRegistry();
    EXPECT_EQ(platLoadLibrary("x.dll"), kNoLibrary);
    EXPECT_FALSE(platRegisterFakeLibrary(nullptr, first, 1));
    EXPECT_FALSE(platRegisterFakeLibrary("y.dll", nullptr, 1));
}

std::string gHelpFileAsked;
int answerHelp(WindowHandle, const char* file, uint32_t command, uintptr_t)
{
    gHelpFileAsked = file;
    return command == kPlatHelpFinder ? 1 : 0;
}

TEST(HelpFile, FailsUnlessAViewerIsInstalled)
{
    EXPECT_EQ(platOpenHelpFile(kNoWindow, "Drizmet.HLP", kPlatHelpFinder, 0), 0);
    platSetHelpHandler(answerHelp);
    EXPECT_EQ(platOpenHelpFile(kNoWindow, "Drizmet.HLP", kPlatHelpFinder, 0), 1);
    EXPECT_EQ(gHelpFileAsked, "Drizmet.HLP");
    platSetHelpHandler(nullptr);
    EXPECT_EQ(platOpenHelpFile(kNoWindow, "Drizmet.HLP", kPlatHelpFinder, 0), 0);
}

} // namespace
