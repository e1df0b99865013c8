// Sound through a real mixer, on SDL's dummy sound driver, which plays into nothing.
#include "engine/Audio.h"
#include "support/EngineTest.h"

#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <tuple>

namespace qx {
namespace {

// A quiet tone, a tenth of a second long unless told, as a plain WAV file.
std::string tone(int tenths = 1) {
    constexpr int RATE = 8000;
    const int samples = RATE * tenths / 10;
    std::string wav;
    const auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> (8 * i));
    };
    wav += "RIFF";
    put(36 + samples * 2, 4);
    wav += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(RATE, 4), put(RATE * 2, 4), put(2, 2), put(16, 2);
    wav += "data";
    put(samples * 2, 4);
    for (int i = 0; i < samples; ++i) put(static_cast<std::uint16_t>(i % 40 < 20 ? 2000 : -2000), 2);
    return wav;
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        writeFile(folder.path() / "sounds/tone.wav", tone());
        writeFile(folder.path() / "sounds/long.wav", tone(100));
    }

    // Frames until the condition holds, while sounds are decoded on their thread.
    void framesUntil(const std::function<bool()>& condition) {
        for (int left = 200; left > 0 && !condition(); --left) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            frame();
        }
    }
};

struct MixerCalls {
    MixerCalls() : library(dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD)) {
        if (!library) return;
        playing = reinterpret_cast<int (*)()>(dlsym(library, "Mix_PlayingMusic"));
        volume = reinterpret_cast<int (*)(int)>(dlsym(library, "Mix_VolumeMusic"));
        channelPlaying = reinterpret_cast<int (*)(int)>(dlsym(library, "Mix_Playing"));
        channelVolume = reinterpret_cast<int (*)(int, int)>(dlsym(library, "Mix_Volume"));
    }
    ~MixerCalls() {
        if (library) dlclose(library);
    }
    bool found() const { return playing && volume && channelPlaying && channelVolume; }

    void* library;
    int (*playing)() = nullptr;
    int (*volume)(int) = nullptr;
    int (*channelPlaying)(int) = nullptr;
    int (*channelVolume)(int, int) = nullptr;
};

TEST_F(AudioTest, EffectsAndMusicPlayWithTheirOwnVolumesAndAMissingSoundIsAnError) {
    Audio audio(true);
    audio.setMusicVolume(0.25f);
    audio.setEffectsVolume(1.5f);
    EXPECT_EQ((std::pair{audio.musicVolume(), audio.effectsVolume()}), (std::pair{0.25f, 1.f}));
    audio.setEffectsVolume(-1);
    EXPECT_EQ(audio.effectsVolume(), 0.f);

    const SoundId first = audio.playEffect("sounds/tone.wav");
    const SoundId second = audio.playEffect("sounds/tone.wav", true);
    EXPECT_NE(first, SoundId::None);
    EXPECT_NE(first, second);
    audio.stopEffect(second);
    audio.playMusic("sounds/tone.wav");
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.music(), "sounds/tone.wav");
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_TRUE(logged.takeErrors().empty());

    EXPECT_EQ(audio.playEffect("sounds/nowhere.wav"), SoundId::None);
    EXPECT_EQ(logged.takeErrors(), std::vector<std::string>{"Missing resource: sounds/nowhere.wav"});
    // Nothing was said about a sound that could not be played.
    EXPECT_FALSE(text::contains(logged.text, "Cannot play"));
    EXPECT_FALSE(text::contains(logged.text, "No sound"));
}

// The game opens the device once its first picture is shown; what was asked until then is not lost. A short tune
// plays decoded on a channel of its own, which the effects neither take nor stop, and a long one as music decoded as
// it plays, each at the music's volume.
TEST_F(AudioTest, MusicAndVolumeAskedBeforeTheDeviceOpensTakeEffectOnceItDoes) {
    for (const auto& [tune, streamed] : {std::pair{"sounds/tone.wav", false}, std::pair{"sounds/long.wav", true}}) {
        SCOPED_TRACE(tune);
        Audio audio(true, true);
        audio.setMusicVolume(0.5f);
        audio.setEffectsVolume(0.25f);
        audio.playMusic(tune);
        EXPECT_TRUE(audio.isMusicPlaying());
        audio.openDevice();
        const MixerCalls mixer;
        ASSERT_TRUE(mixer.found());
        const auto [playing, volume, channelPlaying, channelVolume] =
            std::tuple{mixer.playing, mixer.volume, mixer.channelPlaying, mixer.channelVolume};
        framesUntil([&] { return playing() + channelPlaying(0) > 0; });
        EXPECT_EQ(playing(), streamed ? 1 : 0);
        EXPECT_EQ(channelPlaying(0), streamed ? 0 : 1);
        EXPECT_EQ(streamed ? volume(-1) : channelVolume(0, -1), 64);
        EXPECT_EQ(channelVolume(1, -1), 32);

        for (int effect = 0; effect < 20; ++effect) audio.playEffect("sounds/tone.wav", true);
        audio.stopAllEffects();
        EXPECT_EQ(channelPlaying(-1), streamed ? 0 : 1);
        EXPECT_EQ(playing() + channelPlaying(0), 1);
        audio.stopMusic();
        EXPECT_EQ(playing() + channelPlaying(0), 0);
        EXPECT_FALSE(text::contains(logged.text, "No sound"));
    }
}

// A sound is decoded on a thread of its own the first time it plays, and starts on a frame after that; it plays
// straight away once decoded. One stopped while it waited never starts, and one that cannot be decoded is told of.
TEST_F(AudioTest, ASoundFirstPlayedIsDecodedOffTheFrameLoopAndStartsOnALaterFrame) {
    writeFile(folder.path() / "sounds/noise.wav", "RIFF, but no sound");
    Audio audio(true);
    const MixerCalls mixer;
    ASSERT_TRUE(mixer.found());
    audio.playEffect("sounds/long.wav");
    const SoundId stopped = audio.playEffect("sounds/tone.wav", true);
    audio.stopEffect(stopped);
    audio.playEffect("sounds/noise.wav");
    EXPECT_EQ(mixer.channelPlaying(-1), 0);
    framesUntil([&] { return text::contains(logged.text, "Cannot play"); });
    framesUntil([&] { return mixer.channelPlaying(-1) > 0; });
    EXPECT_EQ(mixer.channelPlaying(-1), 1);
    EXPECT_TRUE(text::contains(logged.text, "Cannot play") && text::contains(logged.text, "noise.wav"));

    audio.playEffect("sounds/tone.wav", true);
    EXPECT_EQ(mixer.channelPlaying(-1), 2);
    audio.stopAllEffects();
    EXPECT_EQ(mixer.channelPlaying(-1), 0);
}

}  // namespace
}  // namespace qx
