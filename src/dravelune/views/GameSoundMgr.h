// The card game's table of sounds: music, effects and the spoken voices in a male and a female set.
// It only turns a name into a path; the views hand the path to the audio player.
#pragma once

#include "host/Codes.h"

#include <span>
#include <string>
#include <string_view>

namespace qx::game {

class GameSoundMgr {
public:
    using Files = std::span<const char* const>;

    struct Music {
        static constexpr const char* BGM1 = "bgm_1.mp3";
        static constexpr const char* BGM2 = "bgm_2.mp3";
    };

    struct Effect {
        static constexpr const char* CLICK = "click.mp3";
        static constexpr const char* SELECT = "select.mp3";
        static constexpr const char* OUTCARD = "outcard.mp3";
        static constexpr const char* SENDCARDS = "sendcards.mp3";
        static constexpr const char* LAIZI = "suijilaizi.mp3";
        static constexpr const char* CLOCK = "clock.mp3";
        static constexpr const char* STRAIGHT = "straight.mp3";
        static constexpr const char* SHIP = "ship.mp3";
        static constexpr const char* PLANE = "plane.mp3";
        static constexpr const char* BOMB[] = {"bomb_1.mp3", "bomb_2.mp3", "bomb_3.mp3", "bomb_4.mp3"};
        static constexpr const char* SHUFFLE = "shuffle.mp3";
        static constexpr const char* QIANGCHU = "1032.mp3";
        static constexpr const char* BAOXIANG2 = "task_complete.mp3";
        static constexpr const char* COME = "come.mp3";
        static constexpr const char* READY = "ready.mp3";
        static constexpr const char* RANK = "rankmark.mp3";
        static constexpr const char* KICKUSER = "kick.mp3";
    };

    // Lists of ranks are indexed from 1: ace, two, three to king, small joker, big joker.
    struct Voice {
        static constexpr const char* SINGLE[] = {"101.mp3", "102.mp3", "103.mp3", "104.mp3", "105.mp3",
                                                 "106.mp3", "107.mp3", "108.mp3", "109.mp3", "110.mp3",
                                                 "111.mp3", "112.mp3", "113.mp3", "114.mp3", "115.mp3"};
        static constexpr const char* PAIRS[] = {"201.mp3", "202.mp3", "203.mp3", "204.mp3", "205.mp3",
                                                "206.mp3", "207.mp3", "208.mp3", "209.mp3", "210.mp3",
                                                "211.mp3", "212.mp3", "213.mp3", "214.mp3", "215.mp3"};
        static constexpr const char* THREE[] = {"301.mp3", "302.mp3", "303.mp3", "304.mp3", "305.mp3",
                                                "306.mp3", "307.mp3", "308.mp3", "309.mp3", "310.mp3",
                                                "311.mp3", "312.mp3", "313.mp3"};
        static constexpr const char* LINK = "shunzi.mp3";
        static constexpr const char* DOUBLE_LINK = "liandui.mp3";
        static constexpr const char* THREE_LINK = "sanshun.mp3";
        static constexpr const char* THREE_KING = "tianwang_1.mp3";
        static constexpr const char* FOUR_KING = "tianwang_2.mp3";
        static constexpr const char* BOMB[] = {"zhadan_1.mp3", "zhadan_2.mp3", "zhadan_3.mp3"};
        static constexpr const char* FOLLOW[] = {"guanshang_1.mp3", "guanshang_2.mp3", "guanshang_3.mp3"};
        static constexpr const char* PASS[] = {"buyao_1.mp3", "buyao_2.mp3", "buyao_3.mp3", "buyao_4.mp3"};
        static constexpr const char* LITTLE_CARD = "littlecard.mp3";
        // One for each quick-chat phrase, in the same order.
        static constexpr const char* CHAT[] = {"p1.mp3", "p2.mp3", "p3.mp3", "p4.mp3",
                                               "p5.mp3", "p6.mp3", "p7.mp3", "p8.mp3"};
        static constexpr const char* DOUBLE[] = {"bujiabei.mp3", "jiabei.mp3", "chaojijiabei.mp3"};
    };

    static std::string getMusic(std::string_view file);
    static std::string getEffect(std::string_view file);
    // The female set for GENDER_FEMALE, the male one for anything else.
    static std::string getVoice(std::string_view file, int gender);
    // One of the files, picked at random.
    static std::string getVoice(Files files, int gender);
};

// While the table is shown, effects and voices go straight to the audio player, and the music always loops.
void playGameEffect(std::string_view file);
void playGameVoice(const std::string& path);
void playGameMusic(std::string_view file);

}  // namespace qx::game
