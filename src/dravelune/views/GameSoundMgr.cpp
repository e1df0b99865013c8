/*
 * Joins file names to the music, effect and voice folders and hands the resulting paths to the
 * audio player. The play functions at the end need theAudio to exist.
 */
#include "dravelune/views/GameSoundMgr.h"

#include "base/Random.h"
#include "base/Text.h"
#include "engine/Audio.h"

namespace qx::game {

namespace {
constexpr const char* MUSIC_FOLDER = "dravelune/sound/music/";
constexpr const char* EFFECT_FOLDER = "dravelune/sound/effect/";
constexpr const char* FEMALE_VOICE = "dravelune/sound/voice/f_";
constexpr const char* MALE_VOICE = "dravelune/sound/voice/m_";
}  // namespace

std::string GameSoundMgr::getMusic(std::string_view file) { return format("{}{}", MUSIC_FOLDER, file); }

std::string GameSoundMgr::getEffect(std::string_view file) { return format("{}{}", EFFECT_FOLDER, file); }

std::string GameSoundMgr::getVoice(std::string_view file, int gender) {
    // The prefix already contains the start of the file name: "101.mp3" in the female set becomes
    // "dravelune/sound/voice/f_101.mp3".
    return format("{}{}", gender == GENDER_FEMALE ? FEMALE_VOICE : MALE_VOICE, file);
}

std::string GameSoundMgr::getVoice(Files files, int gender) { return getVoice(theRandom->pick(files), gender); }

void playGameEffect(std::string_view file) { theAudio->playEffect(GameSoundMgr::getEffect(file)); }

// Takes a finished path, as getVoice() returns it; unlike playGameEffect(), it adds no folder.
void playGameVoice(const std::string& path) { theAudio->playEffect(path); }

void playGameMusic(std::string_view file) { theAudio->playMusic(GameSoundMgr::getMusic(file), true); }

}  // namespace qx::game
