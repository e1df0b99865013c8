// Sound through a real mixer, on SDL's dummy sound driver, which plays into nothing.
#include "engine/Audio.h"
#include "support/EngineTest.h"

#include <dlfcn.h>

#include <cstdlib>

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
        void* mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
        ASSERT_TRUE(mixer);
        const auto playing = reinterpret_cast<int (*)()>(dlsym(mixer, "Mix_PlayingMusic"));
        const auto volume = reinterpret_cast<int (*)(int)>(dlsym(mixer, "Mix_VolumeMusic"));
        const auto channelPlaying = reinterpret_cast<int (*)(int)>(dlsym(mixer, "Mix_Playing"));
        const auto channelVolume = reinterpret_cast<int (*)(int, int)>(dlsym(mixer, "Mix_Volume"));
        ASSERT_TRUE(playing && volume && channelPlaying && channelVolume);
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
        dlclose(mixer);
        EXPECT_FALSE(text::contains(logged.text, "No sound"));
    }
}

}  // namespace
}  // namespace qx
