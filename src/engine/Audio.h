// Music and sound effects, by path. Without a sound device everything works, silently. Volumes go from 0 to 1. A
// sound is decoded on a thread of its own when it first plays, and plays once it is, a frame or two later.
#pragma once

#include "base/Owner.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>

struct Mix_Chunk;

namespace qx {

enum class SoundId : int { None = 0 };

class Audio {
public:
    // Without useDevice it stays silent. The device opens at once, or with opensLater at openDevice(): what is
    // asked of it until then (music, volumes) takes effect once it is open.
    explicit Audio(bool useDevice, bool opensLater = false);
    ~Audio();
    void openDevice();

    void playMusic(std::string_view path, bool loop = true);
    void stopMusic();
    bool isMusicPlaying() const { return !_music.empty(); }
    // The path of the music that is playing or paused.
    const std::string& music() const { return _music; }
    float musicVolume() const { return _musicVolume; }
    void setMusicVolume(float volume);

    SoundId playEffect(std::string_view path, bool loop = false);
    void stopEffect(SoundId sound);
    void stopAllEffects();
    void preloadEffect(std::string_view path);
    const std::string& lastEffect() const { return _lastEffect; }
    float effectsVolume() const { return _effectsVolume; }
    void setEffectsVolume(float volume);

private:
    struct Device;
    void playDecoded();
    void playTune(Mix_Chunk* tune, bool loop);
    void playChunk(Mix_Chunk* chunk, SoundId sound, bool loop);

    Owner _owner;
    std::unique_ptr<Device> _device;
    bool _usesDevice;
    std::string _music;
    bool _musicLoops = true;
    std::string _lastEffect;
    float _musicVolume = 1;
    float _effectsVolume = 1;
    int _lastSound = 0;
};

inline Singleton<Audio> theAudio;

}  // namespace qx
