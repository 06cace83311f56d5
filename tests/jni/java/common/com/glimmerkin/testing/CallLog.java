package com.glimmerkin.testing;

import java.util.ArrayList;
import java.util.List;

/** Every call the game makes into the stand-in Java side, in the order it happened. */
public final class CallLog {
    /** One recorded call: the stand-in class (slash form), the method, its arguments, the calling thread. */
    public static final class Call {
        public final String className;
        public final String method;
        public final List<String> args;
        public final String thread;

        Call(String className, String method, List<String> args, String thread) {
            this.className = className;
            this.method = method;
            this.args = args;
            this.thread = thread;
        }

        /** "com/glimmerkin/winter/glimmerkin.call_multilang(13)" */
        @Override
        public String toString() {
            return className + "." + method + "(" + String.join(", ", args) + ")";
        }
    }

    private static final List<Call> calls = new ArrayList<>();

    private CallLog() {}

    /** Records a call made on the current thread; null arguments are written as "null". */
    public static synchronized void record(String className, String method, String... args) {
        List<String> list = new ArrayList<>();
        for (String a : args) {
            list.add(a == null ? "null" : a);
        }
        calls.add(new Call(className, method, list, Thread.currentThread().getName()));
    }

    /** A copy of every call so far. */
    public static synchronized List<Call> all() {
        return new ArrayList<>(calls);
    }

    /** How many calls there are so far (a mark to take the calls made after it). */
    public static synchronized int size() {
        return calls.size();
    }

    /** A copy of the calls from index `from` on. */
    public static synchronized List<Call> since(int from) {
        return new ArrayList<>(calls.subList(from, calls.size()));
    }
}
