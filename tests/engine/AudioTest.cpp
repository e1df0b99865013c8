// Sound through a real mixer, on SDL's dummy sound driver, which plays into nothing.
#include "engine/Audio.h"
#include "support/EngineTest.h"

#include <dlfcn.h>

#include <cstdlib>

namespace qx {
namespace {

// A tenth of a second of a quiet tone, as a plain WAV file.
std::string tone() {
    constexpr int RATE = 8000, SAMPLES = RATE / 10;
    std::string wav;
    const auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> (8 * i));
    };
    wav += "RIFF";
    put(36 + SAMPLES * 2, 4);
    wav += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(RATE, 4), put(RATE * 2, 4), put(2, 2), put(16, 2);
    wav += "data";
    put(SAMPLES * 2, 4);
    for (int i = 0; i < SAMPLES; ++i) put(static_cast<std::uint16_t>(i % 40 < 20 ? 2000 : -2000), 2);
    return wav;
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        writeFile(folder.path() / "sounds/tone.wav", tone());
    }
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

// The game opens the device once its first picture is shown; what was asked until then is not lost.
TEST_F(AudioTest, MusicAndVolumeAskedBeforeTheDeviceOpensTakeEffectOnceItDoes) {
    Audio audio(true, true);
    audio.setMusicVolume(0.5f);
    audio.playMusic("sounds/tone.wav");
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.openDevice();
    void* mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_TRUE(mixer);
    const auto playing = reinterpret_cast<int (*)()>(dlsym(mixer, "Mix_PlayingMusic"));
    const auto volume = reinterpret_cast<int (*)(int)>(dlsym(mixer, "Mix_VolumeMusic"));
    ASSERT_TRUE(playing && volume);
    EXPECT_EQ(playing(), 1);
    EXPECT_EQ(volume(-1), 64);
    audio.stopMusic();
    EXPECT_EQ(playing(), 0);
    dlclose(mixer);
    EXPECT_FALSE(text::contains(logged.text, "No sound"));
}

}  // namespace
}  // namespace qx
