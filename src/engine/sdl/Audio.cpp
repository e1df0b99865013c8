#include "engine/Audio.h"

#include "base/Log.h"
#include "base/Loop.h"
#include "engine/FileUtils.h"
#include "engine/SharedLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <mutex>
#include <optional>

namespace qx {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 2048;
constexpr int CHANNELS = 16;
constexpr int ALL_CHANNELS = -1;
// A tune from a file this small, a loop of some seconds, is decoded whole when it first plays, in a few milliseconds,
// and mixed from memory after that on a channel of its own, so that the sound thread does not decode it again on
// every pass; a longer one, such as the lobby's, is decoded as it plays.
constexpr std::uintmax_t LARGEST_DECODED_TUNE = 128 << 10;
// Before the effects' channels.
constexpr int TUNE_CHANNEL = 0;
constexpr int FIRST_EFFECT_CHANNEL = 1;

// Without a sound card ALSA writes lines of its own to stderr while SDL looks for a device; that there is no sound
// is logged once instead. SDL loads the same library by name, so the handler set here is the one it meets, as long
// as the library stays loaded until SDL holds it too.
class QuietAlsa {
public:
    QuietAlsa() {
        int (*setHandler)(void (*)(const char*, int, const char*, int, const char*, ...)) = nullptr;
        _library.find(setHandler, "snd_lib_error_set_handler");
        if (setHandler) setHandler(ignore);
    }

private:
    static void ignore(const char*, int, const char*, int, const char*, ...) {}
    SharedLibrary _library{"libasound.so.2", SharedLibrary::Binding::lazy};
};

int loops(bool endless) { return endless ? -1 : 0; }
int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

// The mixer and the many decoders that it brings are loaded when the sound device opens, not with the program.
struct Mixer {
    Mixer() {
        const auto find = [this](auto& function, const char* name) { library.find(function, name); };
        find(openAudio, "Mix_OpenAudio"), find(allocateChannels, "Mix_AllocateChannels");
        find(closeAudio, "Mix_CloseAudio"), find(quit, "Mix_Quit");
        find(loadWav, "Mix_LoadWAV_RW"), find(freeChunk, "Mix_FreeChunk");
        find(loadMusic, "Mix_LoadMUS_RW"), find(freeMusic, "Mix_FreeMusic"), find(playMusic, "Mix_PlayMusic");
        find(volumeMusic, "Mix_VolumeMusic"), find(playChannel, "Mix_PlayChannelTimed");
        find(haltChannel, "Mix_HaltChannel"), find(volume, "Mix_Volume"), find(haltMusic, "Mix_HaltMusic");
        find(reserveChannels, "Mix_ReserveChannels");
    }

    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_LoadMUS_RW) loadMusic = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_HaltMusic) haltMusic = nullptr;
    decltype(&Mix_ReserveChannels) reserveChannels = nullptr;
};

// Loaded once, and kept until the program ends, as SDL keeps what it loads.
const Mixer& loadMixer() {
    static const Mixer* const mixer = new Mixer;
    return *mixer;
}

}  // namespace

struct Audio::Device {
    explicit Device(const Mixer& loaded) : mix(loaded) {}
    ~Device() {
        for (auto& [file, waiting] : decoding)
            if (Mix_Chunk* chunk = waiting.chunk.get().chunk) mix.freeChunk(chunk);
        effects.clear();
        tunes.clear();
        music.reset();
        mix.closeAudio();
        mix.quit();
    }

    using Chunks = std::map<Path, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>>;
    struct Decoded {
        Mix_Chunk* chunk;
        std::string error;
    };
    // A play asked for while its sound is being decoded.
    struct Play {
        SoundId sound;
        bool loop;
    };
    struct Decoding {
        std::future<Decoded> chunk;
        Chunks* into;
        std::vector<Play> plays;
    };

    // Decoded whole, by content (the path's extension need not be the format's), on a thread, since a sound of some
    // seconds takes longer to decode than a frame lasts: null until then, when the frame loop keeps it in the chunks.
    Mix_Chunk* decoded(Chunks& chunks, const Path& file, std::optional<Play> play = {}) {
        if (const auto known = chunks.find(file); known != chunks.end()) return known->second.get();
        auto [entry, isNew] = decoding.try_emplace(file);
        if (isNew) {
            entry->second.into = &chunks;
            entry->second.chunk = std::async(std::launch::async, [this, file] {
                Decoded done;
                {
                    // One at a time: the mixer's decoders set themselves up when first used.
                    const std::lock_guard one(decoder);
                    done.chunk = mix.loadWav(SDL_RWFromFile(file.c_str(), "rb"), 1);
                    if (!done.chunk) done.error = Mix_GetError();
                }
                theLoop->wake();
                return done;
            });
        }
        if (play) entry->second.plays.push_back(*play);
        return nullptr;
    }
    Mix_Chunk* effect(const Path& file, std::optional<Play> play = {}) { return decoded(effects, file, play); }

    void stopMusic() {
        mix.haltChannel(TUNE_CHANNEL);
        mix.haltMusic();
        music.reset();
    }

    const Mixer& mix;
    Chunks effects;
    Chunks tunes;
    std::map<Path, Decoding> decoding;
    std::mutex decoder;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, mix.freeMusic};
    std::array<SoundId, FIRST_EFFECT_CHANNEL + CHANNELS> playing{};
};

Audio::Audio(bool useDevice, bool opensLater) : _usesDevice(useDevice) {
    if (!opensLater) openDevice();
}

Audio::~Audio() = default;

void Audio::openDevice() {
    if (!std::exchange(_usesDevice, false)) return;
    const QuietAlsa quiet;
    const Mixer& mixer = loadMixer();
    if (!mixer.library.complete()) return log::info("No sound: {}", mixer.library.error());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        mixer.openAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) != 0) {
        log::info("No sound: {}", SDL_GetError());
        return;
    }
    mixer.allocateChannels(FIRST_EFFECT_CHANNEL + CHANNELS);
    mixer.reserveChannels(FIRST_EFFECT_CHANNEL);
    _device = std::make_unique<Device>(mixer);
    theLoop->poll(
        &_owner, 0, [this] { return !_device->decoding.empty(); }, [this] { playDecoded(); });
    // What was asked before the device opened.
    if (_musicVolume != 1) setMusicVolume(_musicVolume);
    if (_effectsVolume != 1) setEffectsVolume(_effectsVolume);
    if (!_music.empty()) playMusic(std::string(_music), _musicLoops);
}

void Audio::playMusic(std::string_view path, bool loop) {
    const auto file = theFileUtils->require(path);
    if (!file) return;
    _music = path;
    _musicLoops = loop;
    if (!_device) return;
    _device->stopMusic();
    std::error_code unknown;
    if (const auto size = std::filesystem::file_size(*file, unknown); !unknown && size <= LARGEST_DECODED_TUNE) {
        if (Mix_Chunk* tune = _device->decoded(_device->tunes, *file)) playTune(tune, loop);
        return;
    }
    // By content, not by name: the path's extension need not be the format's.
    _device->music.reset(_device->mix.loadMusic(SDL_RWFromFile(file->c_str(), "rb"), SDL_TRUE));
    if (_device->mix.playMusic(_device->music.get(), loops(loop)) != 0)
        log::warn("Cannot play {}: {}", path, Mix_GetError());
}

void Audio::playTune(Mix_Chunk* tune, bool loop) {
    if (_device->mix.playChannel(TUNE_CHANNEL, tune, loops(loop), -1) < 0)
        log::warn("Cannot play {}: {}", _music, Mix_GetError());
}

// What was decoded since the last frame is kept, and what waited for it plays now.
void Audio::playDecoded() {
    for (auto at = _device->decoding.begin(); at != _device->decoding.end();) {
        auto& [file, waiting] = *at;
        if (waiting.chunk.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++at;
            continue;
        }
        const Device::Decoded done = waiting.chunk.get();
        if (!done.chunk) log::warn("Cannot play {}: {}", file.string(), done.error);
        waiting.into->try_emplace(file, done.chunk, _device->mix.freeChunk);
        const bool isTune = waiting.into == &_device->tunes;
        if (done.chunk && isTune && !_music.empty() && theFileUtils->find(_music) == file)
            playTune(done.chunk, _musicLoops);
        for (const Device::Play& play : done.chunk && !isTune ? waiting.plays : std::vector<Device::Play>{})
            playChunk(done.chunk, play.sound, play.loop);
        at = _device->decoding.erase(at);
    }
}

void Audio::playChunk(Mix_Chunk* chunk, SoundId sound, bool loop) {
    if (const int channel = _device->mix.playChannel(ALL_CHANNELS, chunk, loops(loop), -1); channel >= 0)
        _device->playing[channel] = sound;
}

void Audio::stopMusic() {
    _music.clear();
    if (_device) _device->stopMusic();
}

void Audio::setMusicVolume(float volume) {
    _musicVolume = std::clamp(volume, 0.f, 1.f);
    if (!_device) return;
    _device->mix.volumeMusic(mixerVolume(_musicVolume));
    _device->mix.volume(TUNE_CHANNEL, mixerVolume(_musicVolume));
}

SoundId Audio::playEffect(std::string_view path, bool loop) {
    const auto file = theFileUtils->require(path);
    if (!file) return SoundId::None;
    _lastEffect = path;
    const SoundId sound{++_lastSound};
    if (Mix_Chunk* chunk = _device ? _device->effect(*file, Device::Play{sound, loop}) : nullptr)
        playChunk(chunk, sound, loop);
    return sound;
}

void Audio::stopEffect(SoundId sound) {
    if (!_device) return;
    for (auto& [file, waiting] : _device->decoding)
        std::erase_if(waiting.plays, [sound](const Device::Play& play) { return play.sound == sound; });
    for (int channel = FIRST_EFFECT_CHANNEL; channel < FIRST_EFFECT_CHANNEL + CHANNELS; ++channel)
        if (_device->playing[channel] == sound) _device->mix.haltChannel(channel);
}

void Audio::stopAllEffects() {
    if (!_device) return;
    for (auto& [file, waiting] : _device->decoding) waiting.plays.clear();
    for (int channel = FIRST_EFFECT_CHANNEL; channel < FIRST_EFFECT_CHANNEL + CHANNELS; ++channel)
        _device->mix.haltChannel(channel);
}

void Audio::preloadEffect(std::string_view path) {
    if (const auto file = theFileUtils->require(path); file && _device) _device->effect(*file);
}

void Audio::setEffectsVolume(float volume) {
    _effectsVolume = std::clamp(volume, 0.f, 1.f);
    for (int channel = FIRST_EFFECT_CHANNEL; _device && channel < FIRST_EFFECT_CHANNEL + CHANNELS; ++channel)
        _device->mix.volume(channel, mixerVolume(_effectsVolume));
}

}  // namespace qx
