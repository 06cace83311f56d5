/*
 * Shows a message box through a static Java method, or writes it to the log when that method
 * cannot be found.
 */
#include "jni/JavaMessageBox.h"

#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"

namespace gk::jni {

void JavaMessageBox::onMessageBox(const char* text, const char* title)
{
    const JavaMethod m =
        JavaBridge::getStaticMethod(m_javaClass, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V");
    if (!m.found) {
        log("message box \"%s\": %s", title, text);
        return;
    }
    // The Java method takes the title first, the reverse of this function's parameters; both are
    // strings, so a swap would go unnoticed.
    JavaObject javaTitle = JavaBridge::newString(title);
    JavaObject javaText = JavaBridge::newString(text);
    JavaBridge::callStaticVoid(m, javaTitle, javaText);
    JavaBridge::deleteLocalRef(javaText);
    JavaBridge::deleteLocalRef(javaTitle);
    JavaBridge::deleteLocalRef(m.classRef);
}

}  // namespace gk::jni
