#include "engine/Audio.h"

#include "base/Log.h"
#include "engine/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>

namespace qx {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 2048;
constexpr int CHANNELS = 16;
constexpr int ALL_CHANNELS = -1;

// Without a sound card ALSA writes lines of its own to stderr while SDL looks for a device; that there is no sound
// is logged once instead. SDL loads the same library by name, so the handler set here is the one it meets, as long
// as the library stays loaded until SDL holds it too.
class QuietAlsa {
public:
    QuietAlsa() : _library(dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
        using SetHandler = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));
        if (!_library) return;
        if (const auto set = reinterpret_cast<SetHandler>(dlsym(_library, "snd_lib_error_set_handler"))) set(ignore);
    }
    ~QuietAlsa() {
        if (_library) dlclose(_library);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    static void ignore(const char*, int, const char*, int, const char*, ...) {}
    void* _library;
};

int loops(bool endless) { return endless ? -1 : 0; }
int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

}  // namespace

struct Audio::Device {
    ~Device() {
        effects.clear();
        music.reset();
        Mix_CloseAudio();
        Mix_Quit();
    }

    Mix_Chunk* effect(const Path& file) {
        const auto [entry, isNew] = effects.try_emplace(file, nullptr, Mix_FreeChunk);
        if (isNew) entry->second.reset(Mix_LoadWAV(file.c_str()));
        if (isNew && !entry->second) log::warn("Cannot play {}: {}", file.string(), Mix_GetError());
        return entry->second.get();
    }

    std::map<Path, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> effects;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    std::array<SoundId, CHANNELS> playing{};
};

Audio::Audio(bool useDevice) {
    if (!useDevice) return;
    const QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) != 0) {
        log::info("No sound: {}", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(CHANNELS);
    _device = std::make_unique<Device>();
}

Audio::~Audio() = default;

void Audio::playMusic(std::string_view path, bool loop) {
    const auto file = theFileUtils->require(path);
    if (!file) return;
    _music = path;
    if (!_device) return;
    // By content, not by name: the path's extension need not be the format's.
    _device->music.reset(Mix_LoadMUS_RW(SDL_RWFromFile(file->c_str(), "rb"), SDL_TRUE));
    if (Mix_PlayMusic(_device->music.get(), loops(loop)) != 0) log::warn("Cannot play {}: {}", path, Mix_GetError());
}

void Audio::stopMusic() {
    _music.clear();
    if (_device) _device->music.reset();
}

void Audio::setMusicVolume(float volume) {
    _musicVolume = std::clamp(volume, 0.f, 1.f);
    if (_device) Mix_VolumeMusic(mixerVolume(_musicVolume));
}

SoundId Audio::playEffect(std::string_view path, bool loop) {
    const auto file = theFileUtils->require(path);
    if (!file) return SoundId::None;
    _lastEffect = path;
    const SoundId sound{++_lastSound};
    if (Mix_Chunk* chunk = _device ? _device->effect(*file) : nullptr)
        if (const int channel = Mix_PlayChannel(ALL_CHANNELS, chunk, loops(loop)); channel >= 0)
            _device->playing[channel] = sound;
    return sound;
}

void Audio::stopEffect(SoundId sound) {
    for (int channel = 0; _device && channel < CHANNELS; ++channel)
        if (_device->playing[channel] == sound) Mix_HaltChannel(channel);
}

void Audio::stopAllEffects() {
    if (_device) Mix_HaltChannel(ALL_CHANNELS);
}

void Audio::preloadEffect(std::string_view path) {
    if (const auto file = theFileUtils->require(path); file && _device) _device->effect(*file);
}

void Audio::setEffectsVolume(float volume) {
    _effectsVolume = std::clamp(volume, 0.f, 1.f);
    if (_device) Mix_Volume(ALL_CHANNELS, mixerVolume(_effectsVolume));
}

}  // namespace qx
