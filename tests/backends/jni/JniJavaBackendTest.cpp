// The JNI backend against a real Java VM started in this process.

#include <gtest/gtest.h>

#include <jni.h>

#include <string>
#include <thread>

#include "../../base/TestSupport.h"
#include "engine/platform/JavaBridge.h"
#include "jni/JniJavaBackend.h"

namespace {

using gk::JavaBridge;

// Starts the VM on the first call and returns the same one afterwards. A process cannot reliably
// start a second VM, so the tests share this one and it is never destroyed. A failed start is
// remembered as null too, and is not tried again.
JavaVM* startedVm()
{
    static JavaVM* vm = [] {
        JavaVM* made = nullptr;
        JNIEnv* env = nullptr;
        JavaVMOption options[1];
        options[0].optionString = const_cast<char*>("-Xrs");  // leave the process's signals alone
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 1;
        args.options = options;
        // Lets a VM that does not know the -X option above start anyway instead of refusing.
        args.ignoreUnrecognized = JNI_TRUE;
        if (JNI_CreateJavaVM(&made, reinterpret_cast<void**>(&env), &args) != JNI_OK) made = nullptr;
        return made;
    }();
    return vm;
}

// GetEnv only looks up the thread's environment and attaches nothing, so env stays null on a
// thread the VM does not know. Call this only on the thread that started the VM, or after a bridge
// call has attached the current one.
JNIEnv* envOfThisThread()
{
    JNIEnv* env = nullptr;
    startedVm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    return env;
}

// The object must be a Java string. The characters are copied before they are released, and the
// caller still owns the reference. JNI hands out its modified UTF-8 here, which equals the
// standard form for the plain ASCII texts these tests read.
std::string javaText(jobject object)
{
    JNIEnv* env = envOfThisThread();
    const char* chars = env->GetStringUTFChars(static_cast<jstring>(object), nullptr);
    std::string text = chars ? chars : "";
    env->ReleaseStringUTFChars(static_cast<jstring>(object), chars);
    return text;
}

class JniBackend : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // a null VM.
        ASSERT_NE(startedVm(), nullptr) << "no Java VM could be started";
        gk::jni::useJavaVM(startedVm());
    }
    // The bridge's backend is global, so it is taken out again for whatever test runs next.
    void TearDown() override { JavaBridge::setBackend(nullptr); }
};

TEST_F(JniBackend, AStaticMethodIsFoundCalledWithAJavaStringAndItsResultReturned)
{
    EXPECT_EQ(gk::jni::getJavaVM(), startedVm());
    gk::JavaMethod method =
        JavaBridge::getStaticMethod("java/lang/String", "valueOf", "(Ljava/lang/Object;)Ljava/lang/String;");
    ASSERT_TRUE(method.found);
    ASSERT_NE(method.classRef, nullptr);
    gk::JavaObject text = JavaBridge::newString("Image_Save.png");
    gk::JavaObject result = JavaBridge::callStaticObject(method, text);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(javaText(static_cast<jobject>(result)), "Image_Save.png");
    JavaBridge::deleteLocalRef(result);
    JavaBridge::deleteLocalRef(text);
    JavaBridge::deleteLocalRef(method.classRef);

    gk::JavaMethod fromInt = JavaBridge::getStaticMethod("java/lang/String", "valueOf", "(I)Ljava/lang/String;");
    ASSERT_TRUE(fromInt.found);
    gk::JavaObject number = JavaBridge::callStaticObject(fromInt, int32_t{13});
    EXPECT_EQ(javaText(static_cast<jobject>(number)), "13");
    JavaBridge::deleteLocalRef(number);
    JavaBridge::deleteLocalRef(fromInt.classRef);

    gk::JavaMethod sleep = JavaBridge::getStaticMethod("java/lang/Thread", "sleep", "(J)V");
    ASSERT_TRUE(sleep.found);
    JavaBridge::callStaticVoid(sleep, int64_t{0});
    JavaBridge::deleteLocalRef(sleep.classRef);
    EXPECT_FALSE(envOfThisThread()->ExceptionCheck());
}

TEST_F(JniBackend, StringsAreMadeFromStandardUtf8AndBrokenBytesBecomeReplacementCharacters)
{
    JNIEnv* env = envOfThisThread();
    struct Case {
        const char* utf8;
        std::u16string expected;
    };
    // A broken sequence gives one U+FFFD as a whole, not one per byte: the two bytes C0 AF become
    // a single character, as do the three bytes ED A0 80. After a lone C3 the "(" is kept, because
    // it was never part of the sequence. The emoji's literal is split because a hex escape would
    // otherwise swallow the following b as another digit.
    const Case cases[] = {
        {"Image_Save.png", u"Image_Save.png"},
        {"", u""},
        {"caf\xC3\xA9", u"caf\u00E9"},
        {"a\xF0\x9F\x98\x80"
         "b",
         u"a\U0001F600b"},  // outside the BMP: a surrogate pair
        {"a\xC3(b", u"a\uFFFD(b"},  // a lead byte without its continuation
        {"\xC0\xAF", u"\uFFFD"},  // overlong "/"
        {"\xED\xA0\x80x", u"\uFFFDx"},  // an encoded surrogate
        {"end\xE2\x82", u"end\uFFFD"},  // cut short at the end
    };
    for (const auto& c : cases) {
        gk::JavaObject text = JavaBridge::newString(c.utf8);
        ASSERT_NE(text, nullptr) << c.utf8;
        const jstring string = static_cast<jstring>(text);
        // The length counts UTF-16 units, so the emoji case has four: a, two surrogates and b.
        // Copying the raw units avoids a second conversion that could hide a mistake in the first.
        const jsize length = env->GetStringLength(string);
        std::u16string got(static_cast<size_t>(length), u'\0');
        env->GetStringRegion(string, 0, length, reinterpret_cast<jchar*>(got.data()));
        EXPECT_EQ(got, c.expected) << c.utf8;
        JavaBridge::deleteLocalRef(text);
    }
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JniBackend, AFailedLookupReportsNotFoundAndLeavesNoPendingException)
{
    struct Case {
        const char* cls;
        const char* name;
        const char* sig;
    };
    // In JNI a failed class or method lookup leaves a Java exception pending, and most JNI calls
    // are not allowed until it is cleared; hence the check after each case and the good lookup at
    // the end.
    const Case cases[] = {
        {"com/glimmerkin/winter/Analytics", "sendScreen", "(Ljava/lang/String;)V"},  // no such class
        {"java/lang/String", "noSuchMethod", "()V"},  // no such method
        {"java/lang/String", "valueOf", "(Z)V"},  // wrong signature
    };
    for (const Case& c : cases) {
        const gk::JavaMethod method = JavaBridge::getStaticMethod(c.cls, c.name, c.sig);
        EXPECT_FALSE(method.found) << c.cls << "." << c.name;
        EXPECT_EQ(method.classRef, nullptr);
        EXPECT_FALSE(envOfThisThread()->ExceptionCheck()) << c.cls << "." << c.name;
    }
    // The VM still works after the failures.
    gk::JavaMethod method = JavaBridge::getStaticMethod("java/lang/String", "valueOf", "(I)Ljava/lang/String;");
    EXPECT_TRUE(method.found);
    JavaBridge::deleteLocalRef(method.classRef);
}

TEST_F(JniBackend, AJavaExceptionThrownByACallIsClearedAndReported)
{
    gk::test::LogCapture log;
    gk::JavaMethod parse =
        JavaBridge::getStaticMethod("java/lang/Long", "valueOf", "(Ljava/lang/String;)Ljava/lang/Long;");
    ASSERT_TRUE(parse.found);
    gk::JavaObject text = JavaBridge::newString("not a number");
    // Long.valueOf throws NumberFormatException for this text. The caller sees only a null result,
    // with the exception cleared and one error logged.
    EXPECT_EQ(JavaBridge::callStaticObject(parse, text), nullptr);
    EXPECT_FALSE(envOfThisThread()->ExceptionCheck());
    EXPECT_EQ(log.errors().size(), 1u);
    JavaBridge::deleteLocalRef(text);
    JavaBridge::deleteLocalRef(parse.classRef);
}

TEST_F(JniBackend, AThreadTheVmHasNotSeenIsAttachedForTheCall)
{
    std::string result;
    // The references are released inside the worker because JNI local references belong to the
    // thread that made them. If the lookup fails, result stays empty and the comparison after the
    // join fails.
    std::thread worker([&] {
        gk::JavaMethod method = JavaBridge::getStaticMethod("java/lang/String", "valueOf", "(I)Ljava/lang/String;");
        if (!method.found) return;
        gk::JavaObject number = JavaBridge::callStaticObject(method, int32_t{89});
        result = javaText(static_cast<jobject>(number));
        JavaBridge::deleteLocalRef(number);
        JavaBridge::deleteLocalRef(method.classRef);
    });
    worker.join();
    EXPECT_EQ(result, "89");
}

}  // namespace
