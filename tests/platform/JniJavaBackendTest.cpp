// The JNI backend against a real Java VM started in this process.

#include <gtest/gtest.h>

#include <jni.h>

#include <string>
#include <thread>

#include "TestSupport.h"
#include "engine/platform/JavaBridge.h"

namespace {

using gk::JavaBridge;

// Starts the VM on the first call and returns the same one from then on, because JNI does not
// allow a second VM in a process. A failed start is remembered as null, which SetUp() checks.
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
        // Lets a VM that does not know the -X option above start all the same.
        args.ignoreUnrecognized = JNI_TRUE;
        if (JNI_CreateJavaVM(&made, reinterpret_cast<void**>(&env), &args) != JNI_OK) made = nullptr;
        return made;
    }();
    return vm;
}

// GetEnv does not attach a thread, so on one the VM has not seen this returns null; there, a
// bridge call has to come first. The thread that created the VM is attached already.
JNIEnv* envOfThisThread()
{
    JNIEnv* env = nullptr;
    startedVm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    return env;
}

// The object has to be a java.lang.String, as the cast checks nothing. The text is copied before
// the VM's buffer is released.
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
        ASSERT_NE(startedVm(), nullptr) << "no Java VM could be started";
        JavaBridge::setJavaVM(startedVm());
    }
    void TearDown() override { JavaBridge::setBackend(nullptr); }
};

TEST_F(JniBackend, AStaticMethodIsFoundCalledWithAJavaStringAndItsResultReturned)
{
    EXPECT_EQ(JavaBridge::getJavaVM(), startedVm());
    // The signature picks the overload: this one takes any object, the one further down an int.
    gk::JavaMethod method = JavaBridge::getStaticMethod("java/lang/String", "valueOf", "(Ljava/lang/Object;)Ljava/lang/String;");
    ASSERT_TRUE(method.found);
    ASSERT_NE(method.classRef, nullptr);
    gk::JavaObject text = JavaBridge::newString("Image_Save.png");
    gk::JavaObject result = JavaBridge::callStaticObject(method, text);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(javaText(static_cast<jobject>(result)), "Image_Save.png");
    // No native method returns to Java here, which would free the local references, so each is
    // released by hand.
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

TEST_F(JniBackend, AFailedLookupReportsNotFoundAndLeavesNoPendingException)
{
    struct Case {
        const char* cls;
        const char* name;
        const char* sig;
    };
    // String does have a valueOf that takes a boolean, but it returns a String. JNI matches the
    // return type too, so (Z)V in the last row finds nothing.
    const Case cases[] = {
        {"com/glimmerkin/winter/Analytics", "sendScreen", "(Ljava/lang/String;)V"},  // no such class
        {"java/lang/String", "noSuchMethod", "()V"},                                 // no such method
        {"java/lang/String", "valueOf", "(Z)V"},                                     // wrong signature
    };
    for (const Case& c : cases) {
        const gk::JavaMethod method = JavaBridge::getStaticMethod(c.cls, c.name, c.sig);
        EXPECT_FALSE(method.found) << c.cls << "." << c.name;
        // Holds for the last two cases too, where the class itself exists, so a caller has nothing
        // to release after a failure.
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
    gk::JavaMethod parse = JavaBridge::getStaticMethod("java/lang/Long", "valueOf", "(Ljava/lang/String;)Ljava/lang/Long;");
    ASSERT_TRUE(parse.found);
    gk::JavaObject text = JavaBridge::newString("not a number");
    // Long.valueOf throws NumberFormatException for this text. The bridge has to clear it, as most
    // JNI calls are not allowed while an exception is pending.
    EXPECT_EQ(JavaBridge::callStaticObject(parse, text), nullptr);
    EXPECT_FALSE(envOfThisThread()->ExceptionCheck());
    EXPECT_EQ(log.errors().size(), 1u);
    JavaBridge::deleteLocalRef(text);
    JavaBridge::deleteLocalRef(parse.classRef);
}

TEST_F(JniBackend, AThreadTheVmHasNotSeenIsAttachedForTheCall)
{
    std::string result;
    std::thread worker([&] {
        gk::JavaMethod method = JavaBridge::getStaticMethod("java/lang/String", "valueOf", "(I)Ljava/lang/String;");
        // Leaves the result empty, so a failed lookup shows up in the comparison after the join.
        if (!method.found) return;
        gk::JavaObject number = JavaBridge::callStaticObject(method, int32_t{89});
        // Works only if the bridge calls above left this thread attached, since javaText() does
        // not attach it.
        result = javaText(static_cast<jobject>(number));
        JavaBridge::deleteLocalRef(number);
        JavaBridge::deleteLocalRef(method.classRef);
    });
    worker.join();
    EXPECT_EQ(result, "89");
}

}  // namespace
