package com.glimmerkin.engine;

import com.glimmerkin.testing.CallLog;

/**
 * Stand-in for the engine's audio on the Java side. On a device the background track plays through a
 * MediaPlayer and the effects through a SoundPool, both reading the asset files by name; here every
 * request is recorded.
 */
public final class EngineAudio {
    public static final String CLASS = "com/glimmerkin/engine/EngineAudio";

    private EngineAudio() {}

    public static void playBackgroundMusic(String file, boolean loop) {
        CallLog.record(CLASS, "playBackgroundMusic", file, Boolean.toString(loop));
    }

    public static void stopBackgroundMusic() {
        CallLog.record(CLASS, "stopBackgroundMusic");
    }

    public static void pauseBackgroundMusic() {
        CallLog.record(CLASS, "pauseBackgroundMusic");
    }

    public static void resumeBackgroundMusic() {
        CallLog.record(CLASS, "resumeBackgroundMusic");
    }

    public static void setBackgroundMusicVolume(float volume) {
        CallLog.record(CLASS, "setBackgroundMusicVolume", Float.toString(volume));
    }

    /** Starts an effect under the engine's id (the id later stops it). */
    public static void playEffect(int id, String file, boolean loop, float volume) {
        CallLog.record(CLASS, "playEffect", Integer.toString(id), file, Boolean.toString(loop), Float.toString(volume));
    }

    public static void stopEffect(int id) {
        CallLog.record(CLASS, "stopEffect", Integer.toString(id));
    }

    public static void stopAllEffects() {
        CallLog.record(CLASS, "stopAllEffects");
    }

    public static void setEffectsVolume(float volume) {
        CallLog.record(CLASS, "setEffectsVolume", Float.toString(volume));
    }
}
