/*
 * Checks the failure macros through a small struct whose methods use them, and the helper that
 * shortens a compiler's function signature for their messages. A LogCapture placed before the
 * calls collects the error lines, which are then compared as whole texts. Bad content logs and
 * goes on with a fallback in every build, while misuse behaves differently in debug and release.
 */
#include "engine/base/Fail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"

namespace gk {

// Stand-ins for engine code that fails in each of the two ways.
struct Loader {
    static int* load(const char* name) { GK_ERROR_RETURN(nullptr, "picture \"%s\": file not found", name); }
    static bool refuseOrGoOn(bool refuse)
    {
        // Unlike GK_ERROR_RETURN, this only logs; control falls through to the `return true`
        // below.
        if (refuse) GK_ERROR("count %d: out of range; using 10000", 2147483647);
        return true;
    }
    void attach(Loader* child)
    {
        // The method returns nothing, so void() fills the macro's fallback argument. The early
        // return keeps a refused child out of `attached`.
        if (!child) GK_MISUSE_RETURN(void(), "attach with a null child");
        ++attached;
    }
    int attached = 0;
};

}  // namespace gk

namespace {

using gk::test::LogCapture;

TEST(Fail, TheFunctionNameIsTheQualifiedNameWithoutTypesParametersOrTheEngineNamespace)
{
    struct Case {
        const char* pretty;
        const char* name;
    };
    // The rows cover signatures with a return type, without one (constructors), with an anonymous
    // namespace, template arguments or a lambda suffix. Text with no parameter list comes back
    // unchanged.
    const Case cases[] = {
        {"gk::ParticleSystemQuad* gk::ParticleSystemQuad::create(const std::string&)", "ParticleSystemQuad::create"},
        {"void gk::Node::addChild(gk::Node*, int, int)", "Node::addChild"},
        {"const std::string& gk::Texture2D::getName() const", "Texture2D::getName"},
        {"gk::UserDefault::UserDefault()", "UserDefault::UserDefault"},
        {"bool gk::{anonymous}::readSettings(const std::string&)", "readSettings"},
        {"std::vector<unsigned char> gk::FileUtils::getFileData(const std::string&) const", "FileUtils::getFileData"},
        {"void gk::Holder<T>::put(T) [with T = std::pair<int, int>]", "Holder<T>::put"},
        {"gk::Image::decode(const uint8_t*, size_t)::<lambda(int)>", "Image::decode"},
        {"int main()", "main"},
        {"not a signature", "not a signature"},
    };
    for (const Case& c : cases) EXPECT_EQ(gk::detail::functionName(c.pretty), c.name) << c.pretty;
}

TEST(Fail, BadContentWritesOneLineNamingTheFunctionAndTheThingThenGivesTheFallback)
{
    LogCapture log;
    EXPECT_EQ(gk::Loader::load("mainbg.jpg"), nullptr);
    EXPECT_TRUE(gk::Loader::refuseOrGoOn(true));
    // Succeeds without logging, so the expected list holds two lines for three calls.
    EXPECT_TRUE(gk::Loader::refuseOrGoOn(false));
    const std::vector<std::string> expected = {
        "Loader::load: picture \"mainbg.jpg\": file not found",
        "Loader::refuseOrGoOn: count 2147483647: out of range; using 10000",
    };
    EXPECT_EQ(log.errors(), expected);
}

TEST(Fail, ATextLongerThanTheStackBufferArrivesWhole)
{
    LogCapture log;
    const std::string name(3000, 'n');
    EXPECT_EQ(gk::Loader::load(name.c_str()), nullptr);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(log.errors()[0], "Loader::load: picture \"" + name + "\": file not found");
}

TEST(Fail, MisuseStopsADebugBuildAndIsReportedAndSkippedInARelease)
{
    gk::Loader loader;
    LogCapture log;
    // In a debug build the statement runs in a child process that must die with this text. With
    // NDEBUG it runs in place, which is how its error line gets into `log` for the check below.
    EXPECT_DEBUG_DEATH(loader.attach(nullptr), "programmer misuse");
#if defined(NDEBUG)
    // Only this call is counted: the null one returned before the increment, so `attached` is 1
    // and not 2.
    loader.attach(&loader);
    EXPECT_EQ(loader.attached, 1);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Loader::attach: attach with a null child"});
#endif
}

}  // namespace
