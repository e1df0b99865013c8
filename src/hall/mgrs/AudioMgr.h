// Plays the lobby's sounds, and keeps the user's music and effect settings across runs. Volumes go from 0 to 100.
#pragma once

#include "base/Owner.h"
#include "base/Singleton.h"

#include <map>
#include <string>

namespace qx {

enum class SoundId : int;

class AudioMgr : public Owner {
public:
    // Keys of the user store.
    struct Switch {
        static constexpr const char* BGM = "sound-bg-switch";
        static constexpr const char* BGM_VOLUME = "sound-bg";
        static constexpr const char* EFFECT = "sound-ef-switch";
        static constexpr const char* EFFECT_VOLUME = "sound-ef";
    };
    struct Sound {
        static constexpr const char* BGM = "sound/bgm.mp3";
        static constexpr const char* CLICK = "sound/click.mp3";
        static constexpr const char* LOTTERY = "sound/lottery.mp3";
        static constexpr const char* REWARDS = "sound/rewards.mp3";
    };
    struct Effect {
        static constexpr const char* CLOUD = "sound/cloud.mp3";
    };

    // Applies the stored settings and preloads the sounds.
    AudioMgr();

    void preloadAudio();
    void playEffect(const std::string& file);
    // Once a frame, since a button and its handler may both ask for it.
    void playClick();

    // Forced, it restarts the music even when that is switched off.
    void playBGM(bool force = false);
    void stopBGM();
    bool isBGMStarted() const { return _hasBGM && _isBGMPlayed; }

    // These two work on the effect channels.
    void playMusic(const std::string& file, bool loop = false);
    void stopMusic(const std::string& file);

    // A switch neither starts nor stops anything.
    void setBGMSwitch(bool on);
    bool getBGMSwitch() const;
    void setEffectSwitch(bool on);
    bool getEffectSwitch() const;
    void setBGMVolume(int value);
    void setEffectVolume(int value);

private:
    bool _hasBGM;
    bool _hasEffect;
    bool _isBGMPlayed = false;
    double _lastClickTime = -1;
    std::map<std::string, SoundId> _loopingEffects;
};

inline Singleton<AudioMgr> theAudioMgr;

}  // namespace qx
