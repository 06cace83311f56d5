package com.glimmerkin.testing;

import com.glimmerkin.engine.EngineRenderer;
import com.glimmerkin.engine.EngineTestHooks;
import com.glimmerkin.winter.AndroidJNI;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.Callable;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.function.Predicate;

/**
 * Plays the game through the library's native entries, the way the Java side of the app does on a
 * device, and checks what the game asked of the stand-in Java side.
 *
 * Threads as on a device: a "GLThread" runs the surface, frames, touches and the back key (what a
 * GLSurfaceView does with its renderer and queueEvent); the main thread plays the UI thread and sends
 * the bridge notifications while the GL thread is idle, so a run is repeatable frame for frame.
 *
 * Arguments: --library FILE --assets DIR --writable DIR --tracking-id ID [--variant full |
 * no-analytics | no-show-more | no-gl-context] [--record FILE] [--baseline FILE]. The full run writes its record (the
 * scenes, calls and log lines of every step); the variants compare theirs with it, less what the
 * variant removed, to show that nothing else changed.
 */
public final class JniDriver {
    static final String MAIN = "com/glimmerkin/winter/glimmerkin";
    static final String ENGINE = "com/glimmerkin/engine/EngineActivity";
    static final String BRIDGE = "com/glimmerkin/winter/AndroidJNI";
    static final String ANALYTICS = "com/glimmerkin/winter/Analytics";
    static final String AUDIO = "com/glimmerkin/engine/EngineAudio";
    static final String GL_THREAD = "GLThread";
    static final String ANALYTICS_TAG = "GoogleAnalyticsJni";

    // A surface that is neither the canvas size nor its aspect ratio, so taps go through the view's
    // exact-fit conversion.
    static final int WIDTH = 540;
    static final int HEIGHT = 1280;
    // The surface touches are given in: the launch's, until a re-created surface changes it.
    static volatile int surfaceWidth = WIDTH;
    static volatile int surfaceHeight = HEIGHT;
    static final float FRAME_SECONDS = 1f / 60f;

    private static final ExecutorService glThread = Executors.newSingleThreadExecutor(r -> {
        Thread t = new Thread(r, GL_THREAD);
        t.setDaemon(true);
        return t;
    });

    private static int passed;
    private static int failed;
    private static final List<String> record = new ArrayList<>();

    private static String variant = "full";
    private static boolean noAnalytics;
    private static boolean noShowMore;

    private JniDriver() {}

    // ---------------------------------------------------------------------------------------------
    // Checks and the record

    static void check(boolean ok, String what) {
        if (ok) {
            ++passed;
            System.out.println("ok   " + what);
        } else {
            ++failed;
            System.out.println("FAIL " + what);
        }
    }

    static void checkEqual(Object expected, Object actual, String what) {
        boolean ok = expected.equals(actual);
        check(ok, what);
        if (!ok) {
            System.out.println("     expected: " + expected);
            System.out.println("     actual:   " + actual);
        }
    }

    /** What one step of play produced: the calls into the Java side, the log lines, the scene after it. */
    static final class Step {
        List<CallLog.Call> calls;
        List<String> log;
        String scene;

        /** The bridge and analytics calls, as "glimmerkin.showMore()" (audio and dialogs left out). */
        List<String> bridgeCalls() {
            List<String> out = new ArrayList<>();
            for (CallLog.Call c : calls) {
                if (c.className.equals(AUDIO) || c.method.equals("showMessageBox")) {
                    continue;
                }
                out.add(shortName(c));
            }
            return out;
        }

        long count(String className, String method) {
            return calls.stream().filter(c -> c.className.equals(className) && c.method.equals(method)).count();
        }

        List<String> args(String className, String method) {
            List<String> out = new ArrayList<>();
            for (CallLog.Call c : calls) {
                if (c.className.equals(className) && c.method.equals(method)) {
                    out.add(String.join(", ", c.args));
                }
            }
            return out;
        }

        boolean logged(String line) {
            return log.contains(line);
        }
    }

    static String shortName(CallLog.Call c) {
        String cls = c.className.substring(c.className.lastIndexOf('/') + 1);
        return cls + "." + c.method + "(" + String.join(", ", c.args) + ")";
    }

    /** The calls a step should make on the full Java side, less those this variant's Java side lacks. */
    static List<String> expected(String... calls) {
        List<String> out = new ArrayList<>();
        for (String c : calls) {
            if (noAnalytics && c.startsWith("Analytics.")) {
                continue;
            }
            if (noShowMore && c.equals("glimmerkin.showMore()")) {
                continue;
            }
            out.add(c);
        }
        return out;
    }

    static Step step(String name, Runnable play) {
        int mark = CallLog.size();
        play.run();
        Step s = new Step();
        s.calls = CallLog.since(mark);
        s.log = Arrays.asList(onGl(EngineTestHooks::takeLog));
        s.scene = onGl(EngineTestHooks::runningSceneName);
        record.add("== " + name + " -> " + s.scene);
        for (CallLog.Call c : s.calls) {
            record.add("call " + c + " @" + c.thread);
        }
        for (String l : s.log) {
            record.add("log " + l);
        }
        for (CallLog.Call c : s.calls) {
            if (!c.thread.equals(GL_THREAD)) {
                check(false, name + ": " + shortName(c) + " ran on the scene thread (it ran on " + c.thread + ")");
            }
        }
        return s;
    }

    // ---------------------------------------------------------------------------------------------
    // Driving the game

    static <T> T onGl(Callable<T> task) {
        try {
            return glThread.submit(task).get();
        } catch (ExecutionException e) {
            throw new RuntimeException(e.getCause());
        } catch (InterruptedException e) {
            throw new RuntimeException(e);
        }
    }

    static void gl(Runnable task) {
        onGl(() -> {
            task.run();
            return null;
        });
    }

    /** Canvas design units (origin bottom-left, y up) to view pixels (origin top-left, y down). */
    static float viewX(double x) {
        return (float) (x * surfaceWidth / 768.0);
    }

    static float viewY(double y) {
        return (float) ((1024.0 - y) * surfaceHeight / 1024.0);
    }

    /** A canvas y inside a layer squashed to 0.85 about the canvas centre. */
    static double squashed(double layerY) {
        return 512.0 + (layerY - 512.0) * 0.85;
    }

    static void frames(int n) {
        gl(() -> {
            for (int i = 0; i < n; ++i) {
                EngineRenderer.onDrawFrame(FRAME_SECONDS);
            }
        });
    }

    static void waitSeconds(double seconds) {
        frames((int) Math.ceil(seconds * 60.0 - 1e-9));
    }

    static void touch(int action, double x, double y) {
        gl(() -> EngineRenderer.onTouch(action, 0, viewX(x), viewY(y)));
    }

    /** Down, one frame, up, one frame (as the headless host's tap). */
    static void tap(double x, double y) {
        touch(0, x, y);
        frames(1);
        touch(2, x, y);
        frames(1);
    }

    static void backKey() {
        gl(EngineRenderer::onBackKey);
        frames(1);
    }

    static float storedFloat(String key) {
        return onGl(() -> EngineTestHooks.getFloatForKey(key, -1f));
    }

    static boolean storedBool(String key, boolean fallback) {
        return onGl(() -> EngineTestHooks.getBoolForKey(key, fallback));
    }

    // ---------------------------------------------------------------------------------------------
    // The play-through

    public static void main(String[] argv) throws Exception {
        String library = null;
        String assets = null;
        String writable = null;
        String trackingId = null;
        String recordFile = null;
        String baselineFile = null;
        for (int i = 0; i + 1 < argv.length; i += 2) {
            switch (argv[i]) {
                case "--library": library = argv[i + 1]; break;
                case "--assets": assets = argv[i + 1]; break;
                case "--writable": writable = argv[i + 1]; break;
                case "--tracking-id": trackingId = argv[i + 1]; break;
                case "--variant": variant = argv[i + 1]; break;
                case "--record": recordFile = argv[i + 1]; break;
                case "--baseline": baselineFile = argv[i + 1]; break;
                default:
                    System.out.println("unknown argument " + argv[i]);
                    System.exit(2);
            }
        }
        if (library == null || assets == null || writable == null || trackingId == null) {
            System.out.println("usage: JniDriver --library FILE --assets DIR --writable DIR --tracking-id ID"
                               + " [--variant full|no-analytics|no-show-more|no-gl-context] [--record FILE] [--baseline FILE]");
            System.exit(2);
        }
        noAnalytics = variant.equals("no-analytics");
        noShowMore = variant.equals("no-show-more");
        System.out.println("variant " + variant);
        checkEqual(!noAnalytics, classPresent("com.glimmerkin.winter.Analytics"),
                   "the analytics class is on the class path exactly when the variant says so");

        // A fresh writable directory: no key-value store or picture from an earlier run.
        Path writableDir = Paths.get(writable);
        deleteTree(writableDir);
        Files.createDirectories(writableDir);

        System.load(Paths.get(library).toAbsolutePath().toString());
        final String assetDir = assets;
        final String writableDirName = writable;

        if (variant.equals("no-gl-context")) {
            withoutGlContext(assetDir, writableDirName);
        } else {
            playThrough(assetDir, writableDirName, trackingId, writableDir);
        }

        if (recordFile != null) {
            Files.write(Paths.get(recordFile), record, StandardCharsets.UTF_8);
        }
        if (baselineFile != null) {
            compareWithBaseline(Paths.get(baselineFile));
        }

        localReferences();

        System.out.println(passed + " passed, " + failed + " failed");
        glThread.shutdownNow();
        System.exit(failed == 0 ? 0 : 1);
    }

    static void playThrough(String assetDir, String writableDirName, String trackingId, Path writableDir)
        throws IOException {
        // Launch: the first surface raises the launch sequence; the splash screen runs.
        Step launch = step("launch", () -> {
            gl(() -> EngineRenderer.setPaths(assetDir, writableDirName));
            gl(() -> EngineRenderer.onSurfaceCreated(WIDTH, HEIGHT));
            frames(2);
        });
        checkEqual(List.of("13"), launch.args(MAIN, "call_multilang"), "the launch sends the language \"13\" once");
        checkEqual(noAnalytics ? List.of() : List.of(trackingId),
                   launch.args(ANALYTICS, "setTrackerWithTrackingId"),
                   "the launch gives the analytics class the tracking identifier once");
        checkEqual(expected("glimmerkin.call_multilang(13)", "glimmerkin.hideMore()",
                            "Analytics.setTrackerWithTrackingId(" + trackingId + ")"),
                   launch.bridgeCalls(), "the launch asks the Java side for exactly the language, hide-more and tracker");
        checkEqual("SplashActivity", launch.scene, "the splash screen runs after the launch");
        check(storedFloat("Scale_Ratio") == 1.0f && storedBool("Ad_Gravity_Bottom", false),
              "the launch stores Scale_Ratio 1.0 and Ad_Gravity_Bottom true");
        checkAnalyticsLog(launch, "launch", noAnalytics
            ? List.of("Failed to find static method of setTrackerWithTrackingId") : List.of());

        Step splashBack = step("back key on the splash screen", JniDriver::backKey);
        checkEqual(List.of("glimmerkin.getInstance()"), splashBack.bridgeCalls(),
                   "the back key on the splash screen calls getInstance");
        checkEqual("SplashActivity", splashBack.scene, "the back key on the splash screen keeps the splash screen");

        Step home = step("play button", () -> tap(398, 177));
        checkEqual("HelloWorld", home.scene, "a tap on the play button opens the home screen");
        checkEqual(expected("Analytics.sendScreen(Glimmerkin_MainScreen)", "glimmerkin.mainScreenTrue()",
                            "glimmerkin.showMore()"),
                   home.bridgeCalls(), "the home screen sends its name and shows the popup and the more button");
        check(home.count(AUDIO, "playBackgroundMusic") >= 1, "the play button starts the background music");
        checkScreenName(home, "Glimmerkin_MainScreen");

        Step homeBack = step("back key on the home screen", JniDriver::backKey);
        checkEqual(List.of("glimmerkin.getInstance()"), homeBack.bridgeCalls(),
                   "the back key on the home screen calls getInstance");
        checkEqual("HelloWorld", homeBack.scene, "the back key on the home screen keeps the home screen");
        check(homeBack.logged("I||Open Web View......") && homeBack.logged("I||Back Key Click"),
              "the back key on the home screen logs around the getInstance call");

        Path picture = writableDir.resolve("Image_Save.png");
        Step share = step("share button", () -> tap(540, 210));
        checkEqual(List.of("glimmerkin.hideMore()", "AndroidJNI.SaveImageAndroidJNI(Image_Save.png)"),
                   share.bridgeCalls(), "a share hides the more button and asks for the share sheet with Image_Save.png");
        check(isPng(picture), "the share saved Image_Save.png in the writable directory");
        Step afterShare = step("half a second after the share", () -> waitSeconds(0.5));
        checkEqual(expected("glimmerkin.showMore()"), afterShare.bridgeCalls(),
                   "half a second after a share the more button is shown again");
        step("touches come back", () -> waitSeconds(1.6));

        Step select = step("start button", () -> tap(554, 545));
        List<String> selectCalls = List.of("glimmerkin.mainScreenFalse()", "glimmerkin.showMore()",
                                           "EngineActivity.showInterstitialAd()", "glimmerkin.showMore()",
                                           "glimmerkin.mainScreenFalse()", "Analytics.sendScreen(Glimmerkin_LevelScreen)");
        checkEqual("viewselect", select.scene, "a tap on the start button opens the activity select screen");
        checkEqual(expected(selectCalls.toArray(new String[0])), select.bridgeCalls(),
                   "the select screen hides the popup, shows the more button, asks for an advertisement and sends its name");

        Step backHome = step("back key on the select screen", JniDriver::backKey);
        checkEqual("HelloWorld", backHome.scene, "the back key on the select screen returns to the home screen");
        checkScreenName(backHome, "Glimmerkin_MainScreen");
        Step selectAgain = step("start button again", () -> tap(554, 545));
        checkEqual(1L, selectAgain.count(ENGINE, "showInterstitialAd"),
                   "every visit to the select screen asks for a full-screen advertisement");

        // Every activity, through the select screen's first page and the next buttons.
        Step spa = step("spa picture", () -> {
            tap(384, squashed(390));
            waitSeconds(1.2);  // the 1 s slide-in transition
        });
        checkEqual("SpaView", spa.scene, "a tap on the spa picture opens the spa");
        checkScreenName(spa, "Glimmerkin_Spaview");
        Step hair = step("spa next button", () -> {
            tap(680, squashed(920));
            waitSeconds(2.5);  // the hair salon turns touches and the back key on after 2 s
        });
        checkEqual("HairSalon", hair.scene, "the spa's next button opens the hair salon");
        checkScreenName(hair, "Glimmerkin_HairSalon");
        Step makeup = step("hair salon next button", () -> {
            tap(680, squashed(1000));
            waitSeconds(0.5);
        });
        checkEqual("makeup", makeup.scene, "the hair salon's next button opens the makeup table");
        checkScreenName(makeup, "Glimmerkin_Makeup");
        Step dressup = step("makeup next button", () -> {
            tap(680, squashed(1000));
            waitSeconds(0.5);
        });
        checkEqual("dressup", dressup.scene, "the makeup table's next button opens the dress-up room");
        checkScreenName(dressup, "Glimmerkin_Dressup");
        for (Step activity : List.of(spa, hair, makeup, dressup)) {
            check(activity.count(MAIN, "showMore") == 0 && activity.count(MAIN, "hideMore") >= 1,
                  activity.scene + " hides the more button and never shows it");
        }
        Step levels = step("dress-up levels button", () -> tap(727, squashed(1000)));
        checkEqual("viewselect", levels.scene, "the dress-up room's levels button returns to the select screen");
        checkScreenName(levels, "Glimmerkin_LevelScreen");

        notifications();
        lifecycle();
        javaText();
    }

    /**
     * Run with the GLES renderer asked for (GLIMMERKIN_RENDERER unset) on a thread without a GL context,
     * as a broken device set-up would: the library says so once and the game runs without drawing.
     */
    static void withoutGlContext(String assetDir, String writableDirName) {
        Step launch = step("launch without a GL context", () -> {
            gl(() -> EngineRenderer.setPaths(assetDir, writableDirName));
            gl(() -> EngineRenderer.onSurfaceCreated(WIDTH, HEIGHT));
            frames(2);
        });
        checkEqual(List.of("E||GlesRenderer::createForCurrentContext: no OpenGL ES context is current on this thread"),
                   launch.log.stream().filter(l -> l.startsWith("E|")).toList(),
                   "without a GL context the launch logs one error line, about the context");
        checkEqual("SplashActivity", launch.scene, "without a GL context the game still launches");
        Step home = step("play button", () -> tap(398, 177));
        checkEqual("HelloWorld", home.scene, "without a GL context the game still answers taps");
    }

    /** The screen name went to analytics (or, without the analytics class, only the failure lines were logged). */
    static void checkScreenName(Step s, String name) {
        checkEqual(noAnalytics ? List.of() : List.of(name), s.args(ANALYTICS, "sendScreen"),
                   s.scene + " sends the screen name " + name + " once");
        checkAnalyticsLog(s, s.scene, noAnalytics
            ? List.of("called", "Failed to find static method of sendScreen") : List.of("called"));
    }

    static void checkAnalyticsLog(Step s, String where, List<String> lines) {
        List<String> tagged = new ArrayList<>();
        for (String l : s.log) {
            String[] parts = l.split("\\|", 3);
            if (parts.length == 3 && parts[1].equals(ANALYTICS_TAG)) {
                tagged.add(parts[2]);
            }
        }
        checkEqual(lines, tagged, where + ": the analytics facade logs " + lines);
    }

    // ---------------------------------------------------------------------------------------------
    // Notifications from the Java side's threads

    static void notifications() {
        // Each notification is sent from this thread (the UI thread on a device) while no frame runs;
        // the game must see it only at the next frame, on the GL thread.
        Step nullText = step("ScaleMyView with a null text", () -> {
            AndroidJNI.ScaleMyView(null);
            frames(40);
        });
        check(storedFloat("Scale_Ratio") == 1.0f, "ScaleMyView with a null text changes nothing");
        check(nullText.log.stream().anyMatch(l -> l.startsWith("E|") && l.contains("ScaleMyView")),
              "ScaleMyView with a null text logs one error line");

        Step squeeze = step("ScaleMyView 89", () -> {
            AndroidJNI.ScaleMyView("89");
            check(storedFloat("Scale_Ratio") == 1.0f, "ScaleMyView waits for the next frame before it acts");
            frames(40);
        });
        checkClose(0.91f, storedFloat("Scale_Ratio"), "ScaleMyView with \"89\" stores Scale_Ratio 0.91");
        check(squeeze.logged("I||89 View Scale"), "ScaleMyView with \"89\" logs \"89 View Scale\"");

        step("ScaleMyView with a lone surrogate", () -> {
            AndroidJNI.ScaleMyView("\uD800");
            frames(40);
        });
        checkClose(0.02f, storedFloat("Scale_Ratio"), "ScaleMyView with text that is no number squeezes to 0.02");
        step("ScaleMyView 89 followed by a broken character", () -> {
            AndroidJNI.ScaleMyView("89\uDC00x");
            frames(40);
        });
        checkClose(0.91f, storedFloat("Scale_Ratio"), "ScaleMyView reads the number before a broken character");

        Step shared = step("saveShareCallback", () -> {
            AndroidJNI.saveShareCallback();
            frames(1);
        });
        check(shared.logged("I||Sharing Done"), "saveShareCallback logs \"Sharing Done\"");

        Step available = step("isAdColonyAdAvailable", () -> {
            AndroidJNI.isAdColonyAdAvailable();
            check(CallLog.all().stream().noneMatch(c -> c.method.equals("showMessageBox")),
                  "a notification does nothing on the thread that sent it");
            frames(1);
        });
        checkEqual(List.of("AdColony ad Available, AdColony ad Available"),
                   available.args(ENGINE, "showMessageBox"), "isAdColonyAdAvailable shows its message box");
        check(storedBool("isAdColonyAdAvailable", false), "isAdColonyAdAvailable stores isAdColonyAdAvailable true");

        // Two notifications from another thread at once, while the GL thread keeps drawing.
        Step shown = step("AdColonyVideoShown twice from a worker thread", () -> {
            Thread worker = new Thread(() -> {
                AndroidJNI.AdColonyVideoShown();
                AndroidJNI.AdColonyVideoShown();
            }, "AdWorker");
            worker.start();
            try {
                worker.join();
            } catch (InterruptedException e) {
                throw new RuntimeException(e);
            }
            frames(2);
        });
        checkEqual(List.of("AdColony Video Compelte, AdColony Video Compelte",
                           "AdColony Video Compelte, AdColony Video Compelte"),
                   shown.args(ENGINE, "showMessageBox"), "AdColonyVideoShown shows its message box every time it arrives");
        check(!storedBool("isAdColonyAdAvailable", true), "AdColonyVideoShown stores isAdColonyAdAvailable false");
    }

    static void checkClose(float expected, float actual, String what) {
        boolean ok = Math.abs(expected - actual) < 1e-6f;
        check(ok, what);
        if (!ok) {
            System.out.println("     expected " + expected + ", got " + actual);
        }
    }

    // ---------------------------------------------------------------------------------------------
    // Background, foreground and a re-created surface

    static void lifecycle() {
        Step pause = step("pause", () -> gl(EngineRenderer::onPause));
        checkEqual(List.of("0.0"), pause.args(AUDIO, "setBackgroundMusicVolume"),
                   "going to the background silences the music");
        Step resume = step("resume", () -> {
            gl(EngineRenderer::onResume);
            frames(1);
        });
        checkEqual(List.of("0.5"), resume.args(AUDIO, "setBackgroundMusicVolume"),
                   "coming back to the foreground with sound on restores volume 0.5");
        Step surface = step("surface re-created", () -> {
            gl(() -> EngineRenderer.onSurfaceCreated(WIDTH, HEIGHT));
            frames(2);
        });
        checkEqual("viewselect", surface.scene, "a re-created surface keeps the running scene");
        checkEqual(List.of(), surface.bridgeCalls(), "a re-created surface does not run the launch again");
        Step back = step("back key on the select screen after the surface came back", JniDriver::backKey);
        checkEqual("HelloWorld", back.scene, "the game still answers the back key after the surface came back");
        // The select screen was squeezed by ScaleMyView; the fresh home screen is not, so a tap on its
        // start button shows whether the view maps the new surface's pixels.
        Step resized = step("surface re-created at another size", () -> {
            surfaceWidth = 1080;
            surfaceHeight = 1920;
            gl(() -> EngineRenderer.onSurfaceCreated(surfaceWidth, surfaceHeight));
            frames(2);
            tap(554, 545);
        });
        checkEqual("viewselect", resized.scene, "after a surface of another size, taps land where the player touched");

        // Glue that forgets queueEvent: a renderer native from the UI thread. A move of a pointer that
        // is not down changes nothing in the game, so only the report shows.
        Step offThread = step("renderer natives off the GL thread", () -> {
            EngineRenderer.onTouch(1, 7, 10f, 10f);
            EngineRenderer.onTouch(1, 7, 10f, 10f);
        });
        checkEqual(List.of("E||onTouch: called off the GL thread; the Java side must queue it there (queueEvent)"),
                   offThread.log, "a renderer native off the GL thread is reported once");
    }

    // ---------------------------------------------------------------------------------------------
    // Java strings as the library reads them

    static void javaText() {
        String pair = "\uD83D\uDE00";  // one character outside the BMP
        StringBuilder longText = new StringBuilder();
        for (int i = 0; i < 300; ++i) {
            longText.append(i % 7 == 0 ? "\u00e9" : i % 11 == 0 ? "\u20ac" : i % 13 == 0 ? pair : "a");
        }
        // The library reads strings in slices of 64 UTF-16 units: a pair across the first boundary.
        String straddling = "a".repeat(63) + pair + "b";
        String[] same = {"", "89", "Glimmerkin_MainScreen", "\u00e9\u20ac" + pair, longText.toString(), straddling};
        for (String text : same) {
            byte[] got = onGl(() -> EngineTestHooks.utf8Of(text));
            check(Arrays.equals(text.getBytes(StandardCharsets.UTF_8), got),
                  "a Java string of " + text.length() + " units reaches the game as its standard UTF-8");
        }
        byte[] replacement = {(byte) 0xEF, (byte) 0xBF, (byte) 0xBD};
        Object[][] special = {
            {"lone high surrogate", "x\uD800y", concat("x".getBytes(StandardCharsets.UTF_8), replacement, "y".getBytes(StandardCharsets.UTF_8))},
            {"lone low surrogate", "\uDC00", replacement},
            {"high surrogate at the end of a slice", "a".repeat(63) + "\uD800", concat("a".repeat(63).getBytes(StandardCharsets.UTF_8), replacement)},
            {"U+0000 in the middle", "ab\u0000cd", "ab".getBytes(StandardCharsets.UTF_8)},
            {"U+0000 after the first slice", "a".repeat(70) + "\u0000b", "a".repeat(70).getBytes(StandardCharsets.UTF_8)},
        };
        for (Object[] row : special) {
            String text = (String) row[1];
            byte[] got = onGl(() -> EngineTestHooks.utf8Of(text));
            check(Arrays.equals((byte[]) row[2], got), "a Java string with a " + row[0] + " reaches the game as valid UTF-8");
        }
        check(onGl(() -> EngineTestHooks.utf8Of(null)) == null, "a null Java string is told apart from the empty one");
    }

    static byte[] concat(byte[]... parts) {
        int n = 0;
        for (byte[] p : parts) {
            n += p.length;
        }
        byte[] out = new byte[n];
        int at = 0;
        for (byte[] p : parts) {
            System.arraycopy(p, 0, out, at, p.length);
            at += p.length;
        }
        return out;
    }

    // ---------------------------------------------------------------------------------------------
    // Local references

    static void localReferences() {
        String[] kinds = {"the more button", "the language", "the analytics screen name",
                          "the full-screen advertisement", "a message box", "a sound effect"};
        for (int kind = 0; kind < kinds.length; ++kind) {
            final int k = kind;
            long[] refs = onGl(() -> EngineTestHooks.localRefsAroundCalls(k, 10000));
            if (refs[0] < 0) {
                check(false, "the VM can count the local references of the GL thread");
                continue;
            }
            check(refs[0] == refs[1], "10,000 calls for " + kinds[kind] + " leave the local reference count at "
                                          + refs[0] + " (after: " + refs[1] + ")");
        }
    }

    // ---------------------------------------------------------------------------------------------
    // The variants against the full run

    static void compareWithBaseline(Path baselineFile) throws IOException {
        if (!Files.exists(baselineFile)) {
            check(false, "the full run's record " + baselineFile + " exists");
            return;
        }
        Predicate<String> removed;
        if (noAnalytics) {
            removed = l -> l.startsWith("call " + ANALYTICS + ".") || l.contains("|" + ANALYTICS_TAG + "|");
        } else if (noShowMore) {
            removed = l -> l.startsWith("call " + MAIN + ".showMore(");
        } else {
            removed = l -> false;
        }
        List<String> base = new ArrayList<>(Files.readAllLines(baselineFile, StandardCharsets.UTF_8));
        base.removeIf(removed);
        List<String> mine = new ArrayList<>(record);
        mine.removeIf(removed);
        int firstDifference = -1;
        for (int i = 0; i < Math.max(base.size(), mine.size()); ++i) {
            String a = i < base.size() ? base.get(i) : "<end>";
            String b = i < mine.size() ? mine.get(i) : "<end>";
            if (!a.equals(b)) {
                firstDifference = i;
                System.out.println("     full run: " + a);
                System.out.println("     this run: " + b);
                break;
            }
        }
        check(firstDifference < 0, "every scene, call and log line but those of the missing Java method matches the full run ("
                                       + mine.size() + " lines)");
    }

    // ---------------------------------------------------------------------------------------------
    // Small helpers

    static boolean classPresent(String name) {
        try {
            Class.forName(name, false, JniDriver.class.getClassLoader());
            return true;
        } catch (ClassNotFoundException e) {
            return false;
        }
    }

    static boolean isPng(Path file) {
        try {
            byte[] bytes = Files.readAllBytes(file);
            return bytes.length > 8 && (bytes[0] & 0xff) == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G';
        } catch (IOException e) {
            return false;
        }
    }

    static void deleteTree(Path dir) throws IOException {
        if (!Files.exists(dir)) {
            return;
        }
        try (var walk = Files.walk(dir)) {
            for (Path p : walk.sorted((a, b) -> b.compareTo(a)).toList()) {
                Files.delete(p);
            }
        }
    }
}
