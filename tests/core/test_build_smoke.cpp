#include <gtest/gtest.h>
#include <cstdlib>

TEST(TestEnvironment, HomeFolderIsTemporary)
{
    const char* home = std::getenv("TESSARON_HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(std::string(home).rfind("/tmp/tessaron-test-", 0), 0u);
}
