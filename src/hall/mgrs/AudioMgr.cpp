/*
 * Plays music and effects through theAudio, under two switches and two volumes kept in
 * theUserDefault. The switches are mirrored in members that the play methods check, so a change
 * must go through the setters, which write both. A click sound is asked for by an event on the
 * lobby bus, and looping effects are remembered by file so that they can be stopped later.
 */
#include "hall/mgrs/AudioMgr.h"

#include "engine/Audio.h"
#include "engine/KeyValueStore.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace qx {

namespace {

constexpr int FULL_VOLUME = 100;
constexpr int DEFAULT_BGM_VOLUME = 50;
constexpr int DEFAULT_EFFECT_VOLUME = 90;

// Maps 0 to 100 onto 0 to 1: 50 gives 0.5, while 150 gives 1 and -5 gives 0. The cast comes before
// the division, which would otherwise drop the fraction.
float fraction(int volume) { return static_cast<float>(std::clamp(volume, 0, FULL_VOLUME)) / FULL_VOLUME; }

}  // namespace

// Both switches count as on until the user has stored a choice.
AudioMgr::AudioMgr() : _hasBGM(getBGMSwitch()), _hasEffect(getEffectSwitch()) {
    listen(EVENT_CLICK_SOUND, [this] { playClick(); });
    preloadAudio();
    theAudio->setMusicVolume(fraction(theUserDefault->get(Switch::BGM_VOLUME).asInt(DEFAULT_BGM_VOLUME)));
    theAudio->setEffectsVolume(fraction(theUserDefault->get(Switch::EFFECT_VOLUME).asInt(DEFAULT_EFFECT_VOLUME)));
}

// The music is streamed, so only effects need loading.
void AudioMgr::preloadAudio() {
    for (const char* file : {Sound::CLICK, Sound::LOTTERY, Sound::REWARDS}) theAudio->preloadEffect(file);
}

void AudioMgr::playEffect(const std::string& file) {
    if (_hasEffect) theAudio->playEffect(file);
}

void AudioMgr::playClick() {
    // The exchange stores the current time and returns that of the previous click; equal times
    // mean the same frame, and the sound is skipped.
    if (std::exchange(_lastClickTime, theLoop->now()) != theLoop->now()) playEffect(Sound::CLICK);
}

void AudioMgr::playBGM(bool force) {
    // Unforced, it leaves music that is already playing alone instead of starting it over.
    if (force || (_hasBGM && !theAudio->isMusicPlaying())) theAudio->playMusic(Sound::BGM);
    _isBGMPlayed = true;
}

void AudioMgr::stopBGM() { theAudio->stopMusic(); }

void AudioMgr::playMusic(const std::string& file, bool loop) {
    if (!_hasEffect) return;
    if (!loop) return playEffect(file);
    stopMusic(file);  // an earlier loop of this file could never be stopped afterwards
    _loopingEffects[file] = theAudio->playEffect(file, true);
}

void AudioMgr::stopMusic(const std::string& file) {
    if (!_hasEffect) return;
    // extract() removes the entry while handing it over, so stopping a file that is not looping
    // does nothing.
    if (const auto playing = _loopingEffects.extract(file)) theAudio->stopEffect(playing.mapped());
}

void AudioMgr::setBGMSwitch(bool on) {
    theUserDefault->set(Switch::BGM, on);
    _hasBGM = on;
}

bool AudioMgr::getBGMSwitch() const { return theUserDefault->get(Switch::BGM).asBool(true); }

void AudioMgr::setEffectSwitch(bool on) {
    theUserDefault->set(Switch::EFFECT, on);
    _hasEffect = on;
}

bool AudioMgr::getEffectSwitch() const { return theUserDefault->get(Switch::EFFECT).asBool(true); }

void AudioMgr::setBGMVolume(int value) {
    // The value is stored as given; it is clamped only on its way to the audio engine.
    theUserDefault->set(Switch::BGM_VOLUME, value);
    theAudio->setMusicVolume(fraction(value));
}

void AudioMgr::setEffectVolume(int value) {
    theUserDefault->set(Switch::EFFECT_VOLUME, value);
    theAudio->setEffectsVolume(fraction(value));
}

}  // namespace qx
