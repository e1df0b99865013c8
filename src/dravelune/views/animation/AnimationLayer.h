// The table's effect layer: the full-screen effects that mark straights, runs, bombs, doubled multipliers and
// finishing places. It draws only what EVENT_PLAY_ANI asks for, and every effect removes itself.
#pragma once

#include "dravelune/views/TableRecords.h"
#include "engine/Layer.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace qx {
class Layout;
class AtlasText;
}  // namespace qx

namespace qx::game {

class AnimationLayer : public Layer {
public:
    static constexpr const char* LAYOUT = "dravelune/ui/GameAnimationLayer.csb";
    static constexpr int LAYOUT_Z = 100;
    static constexpr int SHAKE_TAG = 908;

    // One row of the bomb table: the thrown or launched object, the blast, and the blast's sound.
    struct BombFiles {
        int line;
        const char* launch;
        const char* bomb;
        const char* launchKey;
        const char* bombKey;
        int sound;  // into the effect list BOMB, from 0
    };
    static const BombFiles& bombFiles(int line);
    // Where a bomb's blast bursts, and a thrown bomb lands: the middle of the screen.
    static Vec2 blastPlace();
    // The scale at which a blast, drawn at its file's own, stays clear of the seats' faces and plates at its swell.
    static float blastFit(const Layout& blast);
    static float blastDrawn(const Layout& blast);

    void onEventPlayAni(const PlayAniRequest& request);

    // Builds an effect that removes itself at its "end" event; the caller places, adds and plays it.
    static Layout* loadAniRes(std::string_view path);
    static void shakeEffect();

    void playShunzi(ViewSeat view);
    void playLiandui(ViewSeat view);
    void playSanshun(ViewSeat view);
    void bombAnimation(ViewSeat view, int line);
    void playFallingStone(ViewSeat view, int line);
    void playDoubleAniParticle(Node* target, ViewSeat view, int multiple, bool ownSide);
    void playLizi(Vec2 from, Vec2 to, Callback<> onArrive);
    void playBombEffect(Vec2 position);
    void playConnect(Vec2) {}

    // Makes the pictures of every effect ready, each in a frame of its own, and keeps them so while the table shows.
    // The table asks for it once its first picture is shown.
    void prepareEffects();
    bool effectsPrepared() const { return _preparing == TimerId::None && !_prepared.empty(); }

protected:
    void onCreate() override;

private:
    struct Prepared {
        std::string path;
        std::vector<float> scales;  // at which it is shown
        bool blast = false;         // shown at its fit instead
    };

    // An effect drawn at one of its scales at one moment of its timeline, while it is prepared.
    struct Moment {
        Node* effect;
        float scale;
        float at;
    };

    void prepareNext();
    Layout* show(std::string_view path, Vec2 position);
    // Tells the table what the blast covers and for how long.
    Layout* showBlast(const std::string& path, double seconds);

    std::vector<Prepared> _toPrepare;
    std::vector<Held<Node>> _prepared;
    std::deque<Moment> _moments;
    TimerId _preparing = TimerId::None;
    Layout* _root = nullptr;
    Node* _panel = nullptr;
    AtlasText* _winLabel = nullptr;
    AtlasText* _loseLabel = nullptr;
};

}  // namespace qx::game
