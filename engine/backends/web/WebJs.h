#pragma once
// The functions of glimmerkin_web.js (the browser's side of this backend), as C sees them. Strings are
// UTF-8; nothing here keeps a pointer past the call.

extern "C" {
void gk_web_audio_start();
void gk_web_audio_play_music(const char* file, int loop);
void gk_web_audio_stop_music();
void gk_web_audio_pause_music();
void gk_web_audio_resume_music();
void gk_web_audio_music_volume(float volume);
void gk_web_audio_play_effect(unsigned id, const char* file, int loop, float volume);
void gk_web_audio_stop_effect(unsigned id);
void gk_web_audio_stop_all_effects();
void gk_web_audio_effects_volume(float volume);
void gk_web_storage_mount(const char* path, void (*ready)());
void gk_web_storage_sync();
void gk_web_download(const char* path, const char* name);
void gk_web_console(int level, const char* text);
void gk_web_message_box(const char* title, const char* text);
void gk_web_report_install();
void gk_web_input_install(const char* canvasSelector);
void gk_web_page_problem(const char* text);
void gk_web_page_launched();
void gk_web_page_first_frame(double ms);
}
