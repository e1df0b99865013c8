/*
 * Two sliders pass the volumes between the key-value store and the audio manager. The stored
 * values set the sliders; a change is heard at once, and only the release writes to the store.
 */
#include "dravelune/views/dialogs/SettingLayer.h"

#include "engine/KeyValueStore.h"
#include "engine/ui/Slider.h"
#include "hall/mgrs/AudioMgr.h"

#include <cmath>

namespace qx::game {

int SettingLayer::storedVolume(const char* key, int fallback) { return theUserDefault->get(key).asInt(fallback); }

void SettingLayer::onMemberAsigned() {
    _music = child<Slider>("music_vol_slider");
    _effect = child<Slider>("effect_vol_slider");
    _music->setPercent(static_cast<float>(storedVolume(MUSIC_KEY, DEFAULT_MUSIC)));
    _effect->setPercent(static_cast<float>(storedVolume(EFFECT_KEY, DEFAULT_EFFECT)));
}

void SettingLayer::onLinkBtnCallBack() {
    onClick("touch_layout", [this] { onClose(); });
    _music->onChange({this, [](float percent) {
                          // The cast drops the fraction, so 63.8 plays as 63, the number that the
                          // release handler stores.
                          theAudioMgr->setBGMVolume(static_cast<int>(percent));
                          // The switch follows the position as well as the volume: at 0 the music
                          // is turned off, and any position above turns it on again.
                          theAudioMgr->setBGMSwitch(percent > 0);
                      }});
    _effect->onChange({this, [](float percent) {
                           theAudioMgr->setEffectVolume(static_cast<int>(percent));
                           theAudioMgr->setEffectSwitch(percent > 0);
                       }});
    // Whole per cent, cut off and not rounded.
    _music->onRelease(
        {this, [](float percent) { theUserDefault->set(MUSIC_KEY, static_cast<int>(std::floor(percent))); }});
    _effect->onRelease(
        {this, [](float percent) { theUserDefault->set(EFFECT_KEY, static_cast<int>(std::floor(percent))); }});
}

}  // namespace qx::game
