/*
 * Builds one-button menus and keeps the sound button and the audio engine in step with the shared
 * flag music, where 1 is on and 0 is off. toggleSoundSwitch changes the flag, while
 * applySoundSwitch and applyEntryAudioRule only read it to bring a newly opened screen in line.
 */
#include "shell/SharedFurniture.h"

#include "shell/AppGlobals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "gamedata/Shared.h"

gk::Menu* addSingleButton(gk::Layer* layer, const char* image, gk::MenuCallback action, float sx, float sy,
                          gk::Vec2 position, int z, gk::MenuItemImage** itemOut)
{
    gk::MenuItemImage* item = gk::MenuItemImage::create(image, image, std::move(action));
    if (!item) {
        return nullptr;
    }
    item->setScaleX(sx);
    item->setScaleY(sy);
    gk::Menu* menu = gk::Menu::create(item, nullptr);
    if (!menu) {
        return nullptr;
    }
    menu->setPosition(position);
    layer->addChild(menu, z);
    // Written only once the menu is in the layer; on failure the caller's pointer keeps its old
    // value, so check the returned menu before using it.
    if (itemOut) {
        *itemOut = item;
    }
    return menu;
}

void toggleSoundSwitch(gk::MenuItemImage* item)
{
    gk::AudioEngine* audio = gk::AudioEngine::getInstance();
    // The flag still holds the state before the tap, so 1 means sound is on and must go off. The
    // second test has to stay an else: a separate if would see the 0 just stored and turn the
    // sound straight back on.
    if (music == 1) {
        item->setNormalImage(gamedata::shared::kSoundOff);
        item->setSelectedImage(gamedata::shared::kSoundOff);
        audio->setBackgroundMusicVolume(0);
        audio->setEffectsVolume(0);
        music = 0;
    } else if (music == 0) {
        item->setNormalImage(gamedata::shared::kSoundOn);
        item->setSelectedImage(gamedata::shared::kSoundOn);
        audio->setBackgroundMusicVolume(0.5f);
        // 100 as the game has always passed it; the audio engine clamps it to full volume.
        audio->setEffectsVolume(100);
        music = 1;
    }
}

void applySoundSwitch(gk::MenuItemImage* item)
{
    gk::AudioEngine* audio = gk::AudioEngine::getInstance();
    // Here 1 shows the on picture, the reverse of the toggle, because the flag is shown and not
    // changed. The effects volume is left alone.
    if (music == 1) {
        item->setNormalImage(gamedata::shared::kSoundOn);
        item->setSelectedImage(gamedata::shared::kSoundOn);
        audio->setBackgroundMusicVolume(0.5f);
    } else if (music == 0) {
        item->setNormalImage(gamedata::shared::kSoundOff);
        item->setSelectedImage(gamedata::shared::kSoundOff);
        audio->setBackgroundMusicVolume(0);
    }
}

void applyEntryAudioRule()
{
    gk::AudioEngine* audio = gk::AudioEngine::getInstance();
    // Music is paused or resumed without touching its volume, which stays as the sound switch last
    // set it.
    if (music == 1) {
        audio->resumeBackgroundMusic();
        audio->setEffectsVolume(100);
    } else if (music == 0) {
        audio->pauseBackgroundMusic();
        audio->setEffectsVolume(0);
    }
}
