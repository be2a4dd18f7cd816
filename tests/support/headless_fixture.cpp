// The headless fixture: start-up, failure routing to GoogleTest and shutdown around each
// window-system test.
#include "headless_fixture.h"

void HeadlessTest::SetUp()
{
    ASSERT_EQ(1, platStartup(kBackendHeadless));
    platHeadlessSetFailureHandler(onDriverFailure, this);
}

void HeadlessTest::TearDown()
{
    platShutdown();
}

void HeadlessTest::onDriverFailure(const char* description, void* context)
{
    HeadlessTest* test = static_cast<HeadlessTest*>(context);
    test->failures_.push_back(description);
    if (!test->allowFailures_)
        ADD_FAILURE() << "headless driver: " << description;
}

void HeadlessTest::registerTestClass(const char* name, PlatWindowProc procedure,
                                     uint32_t classStyle, int background)
{
    PlatWindowClass windowClass = {name, procedure, classStyle, background, 0, 0, 0, 16};
    ASSERT_GT(platRegisterClass(&windowClass), 0);
}

std::vector<std::string> HeadlessTest::notices()
{
    std::vector<std::string> texts;
    for (int i = 0; i < platHeadlessModalCount(); i++) {
        PlatModalRecord record;
        if (platHeadlessGetModalRecord(i, &record) && record.kind == kModalMessageBox)
            texts.push_back(record.text);
    }
    return texts;
}
