#include "dravelune/views/animation/AnimationLayer.h"

#include "base/Overloaded.h"
#include "base/Text.h"
#include "dravelune/views/ConstDef.h"
#include "dravelune/views/GameEvents.h"
#include "dravelune/views/GameSoundMgr.h"
#include "engine/Director.h"
#include "engine/anim/Particles.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace qx::game {

namespace {

constexpr const char* CARD_TYPE = "dravelune/animation/cardType/";
constexpr const char* SHUNZI = "dravelune/animation/shunzi/shunzi.csb";
constexpr const char* LIANDUI = "dravelune/animation/liandui/01liandui.csb";
constexpr const char* SANSHUN = "dravelune/animation/sanshun/02feiji.csb";
constexpr const char* METEOR_SHOWER = "dravelune/animation/ani_meteoricSwarm/02YunShiQun.csb";
constexpr const char* FLYING_MULTIPLE = "dravelune/animation/ani_add_sub/01jiafen.csb";
constexpr const char* PLACE_PARTICLE = "dravelune/animation/lizi/jiafen.plist";
constexpr const char* MULTIPLE_BURST = "dravelune/animation/lizi/bombeffect.csb";

constexpr float STRAIGHT_DROP = 41.5f;
constexpr float LAUNCH_SCALE = 0.6f;
constexpr float LAUNCHED_SCALE = 0.78f;
constexpr double THROW_TIME = 0.5;
constexpr float THROW_HEIGHT = 160;
constexpr float THROWN_SCALE = 1.3f;
constexpr float THROWN_ROTATION = -120;
constexpr double THROWN_BLAST = 1;
constexpr double LAUNCH_TIME = 0.6;
constexpr double LAUNCHED_SHAKE = 0.5;
constexpr double LAUNCHED_BLAST = 1.4;
// Half the height of a blast's burst at its swell, drawn at scale 1, and the air it keeps under the top seat's plate.
constexpr float BLAST_REACH = 238;
// How far the blast reaches from its middle: from the middle of the screen it keeps well under the top seat's plate,
// and at 4:3 clear of the side seats' plates beside it.
constexpr float BLAST_ROOM = 127;
constexpr int FIRST_BOMB_LINE = 4;
constexpr int THROWN_LINES = 6;
constexpr int METEOR_LINE = 8;
constexpr double METEOR_SHAKE = 0.5;
constexpr double MULTIPLE_FLIGHT = 0.8;
constexpr double LABEL_FLIGHT = 0.2;
constexpr float LABEL_RISE = 30;
constexpr double PARTICLE_FLIGHT = 0.3;
// An effect is drawn, with nothing shown, at moments this far apart, to have every picture it shows ready at the size
// it shows it.
constexpr float PREPARED_STEP = 0.05f;
// After the table's first picture.
constexpr double PREPARE_DELAY = 0.2;
// Once their pictures are decoded, the effects' moments are handed to the renderer for this long in a frame, and at
// least this many, so that a busy machine still has them ready within a few seconds.
constexpr std::chrono::microseconds PREPARING_A_FRAME{3000};
constexpr int FEWEST_MOMENTS_A_FRAME = 4;

constexpr AnimationLayer::BombFiles BOMBS[] = {
    {4, "09PaoZhang_1.csb", "10PaoZhang_2.csb", "SS_FILE_SIZHAPAO_ANI", "SS_FILE_SIZHA_ANI", 0},
    {5, "07HeiQiu_1.csb", "08HeiQiu_2.csb", "SS_FILE_WUZHAQIU_ANI", "SS_FILE_WUZHA_ANI", 1},
    {6, "05YouTong.csb", "06YouTong_2.csb", "SS_FILE_LIUZHATONG_ANI", "SS_FILE_LIUZHA_ANI", 0},
    {7, "04FaShe.csb", "02_7zha.csb", "SS_FILE_FASHE_ANI", "SS_FILE_QIZHA_ANI", 3},
    {8, "04FaShe.csb", "03_8zha.csb", "SS_FILE_FASHE_ANI", "SS_FILE_BAZHA_ANI", 3},
    {9, "04FaShe.csb", "11_9zha.csb", "SS_FILE_FASHE_ANI", "SS_FILE_JIUZHA_ANI", 3},
    {10, "04FaShe.csb", "12_10zha.csb", "SS_FILE_FASHE_ANI", "SS_FILE_SHIZHA_ANI", 3},
    {11, "04FaShe.csb", "13_11zha.csb", "SS_FILE_FASHE_ANI", "SS_FILE_SHIYIZHA_ANI", 3},
    {12, "04FaShe.csb", "14_12zha.csb", "SS_FILE_FASHE_ANI", "SS_FILE_SHIERZHA_ANI", 3},
    {13, "04FaShe.csb", "14_13zha.csb", "SS_FILE_FASHE_ANI", "SS_FILE_SHISANZHA_ANI", 3},
    {14, "04FaShe.csb", "14_14zha.csb", "SS_FILE_FASHE_ANI", "SS_FILE_SHISIZHA_ANI", 3},
    {15, "04FaShe.csb", "14_15zha.csb", "SS_FILE_FASHE_ANI", "SS_FILE_SHIWUZHA_ANI", 3},
    {16, "04FaShe.csb", "14_16zha.csb", "SS_FILE_FASHE_ANI", "SS_FILE_SHILIUZHA_ANI", 3},
    {17, "04FaShe.csb", "14_17zha.csb", "SS_FILE_FASHE_ANI", "SS_FILE_SHIQIZHA_ANI", 3},
    {18, "04FaShe.csb", "14_18zha.csb", "SS_FILE_FASHE_ANI", "SS_FILE_SHIBAZHA_ANI", 3},
    {19, "04FaShe.csb", "14_19zha.csb", "SS_FILE_FASHE_ANI", "SS_FILE_SHIJIUZHA_ANI", 3},
    {20, "04FaShe.csb", "14_20zha.csb", "SS_FILE_FASHE_ANI", "SS_FILE_ERSHIZHA_ANI", 3},
};
constexpr AnimationLayer::BombFiles KING_BOMB{
    0, "04FaShe.csb", "01wangzha.csb", "SS_FILE_FASHE_ANI", "SS_FILE_WANGZHA_ANI", 3};

// Absolute places of the table scene, each reached in a 32nd of a second.
constexpr std::array<Vec2, 16> SHAKE_PLACES{{{2, -3},
                                             {4, 3},
                                             {0, 0},
                                             {-5, -4},
                                             {8, 4},
                                             {3, 8},
                                             {0, 0},
                                             {3, 6},
                                             {7, -5},
                                             {10, 4},
                                             {0, 0},
                                             {4, -8},
                                             {-9, -6},
                                             {-9, 6},
                                             {0, 6},
                                             {0, 0}}};
constexpr double SHAKE_STEP = 1.0 / 32;
constexpr double SHAKE_REST = 0.5;

double throwDelay(ViewSeat view) {
    if (view == MY_VIEW) return 0.55;
    if (view == PARTNER_VIEW) return 0.4;
    return 0.53;
}

Vec2 anchorOf(const PerView<Vec2> ConstDef::*table, ViewSeat view) {
    if (!theConstDef || !isView(view)) return theDirector->center();
    return ((*theConstDef).*table)[view];
}

Vec2 worldPosition(const Node* node) {
    return node->parent() ? node->parent()->convertToWorldSpace(node->position()) : node->position();
}

}  // namespace

const AnimationLayer::BombFiles& AnimationLayer::bombFiles(int line) {
    for (const BombFiles& row : BOMBS)
        if (row.line == line) return row;
    return KING_BOMB;
}

void AnimationLayer::onCreate() {
    _root = loadLayout(LAYOUT);
    addChild(_root, LAYOUT_Z);
    _panel = seek<Node>(_root, "panel_animation");
    _winLabel = seek<AtlasText>(_root, "win_label");
    _loseLabel = seek<AtlasText>(_root, "lose_label");
    addEvent(GameEvents::EVENT_PLAY_ANI, this, [this](const PlayAniRequest& request) { onEventPlayAni(request); });
    after(PREPARE_DELAY, [this] { prepareEffects(); });
}

// A frame of play that decodes a blast's pictures and hands them to the renderer misses its time: they are made
// ready while the table waits for its hand, a little each frame, and kept while it shows.
void AnimationLayer::prepareEffects() {
    if (_preparing != TimerId::None || !_prepared.empty()) return;
    const auto add = [this](const std::string& path, std::initializer_list<float> scales) {
        auto same = std::ranges::find(_toPrepare, path, &Prepared::path);
        if (same == _toPrepare.end()) same = _toPrepare.insert(_toPrepare.end(), {path, {}});
        for (const float scale : scales)
            if (std::ranges::find(same->scales, scale) == same->scales.end()) same->scales.push_back(scale);
    };
    const auto addBlast = [this](const std::string& path) {
        if (std::ranges::find(_toPrepare, path, &Prepared::path) == _toPrepare.end())
            _toPrepare.push_back({path, {}, true});
    };
    for (const BombFiles& files : BOMBS) {
        add(std::string(CARD_TYPE) + files.launch, {LAUNCH_SCALE, LAUNCHED_SCALE, THROWN_SCALE});
        addBlast(std::string(CARD_TYPE) + files.bomb);
    }
    add(std::string(CARD_TYPE) + KING_BOMB.launch, {LAUNCH_SCALE, LAUNCHED_SCALE});
    addBlast(std::string(CARD_TYPE) + KING_BOMB.bomb);
    for (const char* path : {SHUNZI, LIANDUI, SANSHUN, METEOR_SHOWER, FLYING_MULTIPLE, MULTIPLE_BURST}) add(path, {1});
    add(PLACE_PARTICLE, {1});
    _preparing = every(0, [this] { prepareNext(); });
}

// Each frame loads one effect and starts decoding its pictures at every size on threads, then, once all are loaded,
// hands a few of their moments' pictures to the renderer, so that no frame before the match does much of either.
void AnimationLayer::prepareNext() {
    if (!_toPrepare.empty()) {
        const Prepared next = std::move(_toPrepare.front());
        _toPrepare.erase(_toPrepare.begin());
        if (next.path == PLACE_PARTICLE) {
            Particles* particles = loadParticles(next.path);
            _prepared.emplace_back(particles);
            theDirector->decodeAhead(*particles);
            _moments.push_back({particles, 1, 0});
            return;
        }
        Layout* effect = loadLayout(next.path);
        _prepared.emplace_back(effect);
        effect->setAnchorPoint({0.5, 0.5});
        effect->setPosition(convertToNodeSpace(theDirector->center()));
        const float length = effect->duration();
        for (const float scale : next.blast ? std::vector{blastFit(*effect)} : next.scales) {
            effect->setScale(scale);
            for (float moment = 0; moment < length + PREPARED_STEP; moment += PREPARED_STEP) {
                effect->showAt(moment);
                theDirector->decodeAhead(*effect);
                _moments.push_back({effect, scale, moment});
            }
        }
        return;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + PREPARING_A_FRAME;
    for (int done = 0; !_moments.empty() && (done < FEWEST_MOMENTS_A_FRAME || Clock::now() < until); ++done) {
        const Moment next = _moments.front();
        _moments.pop_front();
        if (auto* effect = dynamic_cast<Layout*>(next.effect)) {
            effect->setScale(next.scale);
            effect->showAt(next.at);
        }
        theDirector->rehearse(*next.effect);
    }
    if (_moments.empty()) cancel(std::exchange(_preparing, TimerId::None));
}

void AnimationLayer::onEventPlayAni(const PlayAniRequest& request) {
    std::visit(Overloaded{
                   [this](const ShunziAni& ani) { playShunzi(ani.view); },
                   [this](const LianduiAni& ani) { playLiandui(ani.view); },
                   [this](const SanshunAni& ani) { playSanshun(ani.view); },
                   [this](const ZhadanAni& ani) { bombAnimation(ani.view, ani.bombLine); },
                   [this](const FallingStoneAni& ani) { playFallingStone(ani.view, ani.bombLine); },
                   [this](const DoubleAni& ani) {
                       playDoubleAniParticle(ani.target.get(), ani.view, ani.multiple, ani.localSide);
                   },
                   [this](const LiziAni& ani) { playLizi(ani.from, ani.to, ani.onArrive); },
                   [this](const BombEffectAni& ani) { playBombEffect(ani.position); },
                   [this](const ConnectAni& ani) { playConnect(ani.position); },
               },
               request);
}

Layout* AnimationLayer::loadAniRes(std::string_view path) {
    Layout* effect = loadLayout(path);
    effect->onFrameEvent("end", {effect, [effect] { effect->removeFromParent(); }});
    return effect;
}

Layout* AnimationLayer::show(std::string_view path, Vec2 position) {
    Layout* effect = loadAniRes(path);
    effect->setAnchorPoint({0.5, 0.5});
    effect->setPosition(convertToNodeSpace(position));
    addChild(effect);
    effect->play();
    return effect;
}

// A bomb's blast, as a thrown bomb's landing, is the middle of the screen, in either sort; drawn at its fit, it keeps
// under the top seat's plate, so that every seat stays in sight.
Vec2 AnimationLayer::blastPlace() { return theDirector->center(); }

// The same for every line and either sort: a stronger bomb shows itself by its colours, rays and rings.
float AnimationLayer::blastFit(const Layout& blast) {
    const float room = BLAST_ROOM;
    return std::min(1.0f, room / (BLAST_REACH * blastDrawn(blast)));
}

// A file that draws its blast from a style gives the style's scale to the one node that it holds.
float AnimationLayer::blastDrawn(const Layout& blast) {
    const auto& parts = blast.children();
    return parts.size() == 1 && !dynamic_cast<const ImageView*>(parts.front()) ? parts.front()->scale() : 1;
}

Layout* AnimationLayer::showBlast(const std::string& path, double seconds) {
    Layout* blast = show(path, blastPlace());
    const float fit = blastFit(*blast);
    blast->setScale(fit);
    postEvent(GameEvents::EVENT_BLAST_STANDS, blastPlace(), BLAST_REACH * blastDrawn(*blast) * fit, seconds);
    return blast;
}

void AnimationLayer::playShunzi(ViewSeat view) {
    playGameEffect(GameSoundMgr::Effect::STRAIGHT);
    show(SHUNZI, anchorOf(&ConstDef::POS_OUT_CARD, view) - Vec2{0, STRAIGHT_DROP});
}

void AnimationLayer::playLiandui(ViewSeat) {
    playGameEffect(GameSoundMgr::Effect::SHIP);
    show(LIANDUI, theDirector->center());
}

void AnimationLayer::playSanshun(ViewSeat) {
    playGameEffect(GameSoundMgr::Effect::PLANE);
    show(SANSHUN, theDirector->center());
}

void AnimationLayer::bombAnimation(ViewSeat view, int line) {
    const BombFiles& files = bombFiles(line);
    playGameEffect(GameSoundMgr::Effect::BOMB[files.sound]);
    Layout* launch = show(std::string(CARD_TYPE) + files.launch, anchorOf(&ConstDef::POS_FACE_IMG, view));
    launch->setScale(LAUNCH_SCALE);
    const std::string blast = std::string(CARD_TYPE) + files.bomb;
    const Weak<Node> launched = launch;
    const Vec2 centre = convertToNodeSpace(blastPlace());
    if (line >= FIRST_BOMB_LINE && line <= THROWN_LINES) {
        launch->runAction(
            act::spawn({act::jumpTo(THROW_TIME, centre, THROW_HEIGHT), act::scaleTo(THROW_TIME, THROWN_SCALE),
                        act::rotateTo(THROW_TIME, THROWN_ROTATION)}));
        after(throwDelay(view), [this, launched, blast] {
            if (launched) launched->removeFromParent();
            showBlast(blast, THROWN_BLAST)->runAction(act::sequence({act::delay(THROWN_BLAST), act::removeSelf()}));
        });
        return;
    }
    launch->setPosition(convertToNodeSpace(anchorOf(&ConstDef::POS_OUT_CARD, view)));
    launch->setScale(LAUNCHED_SCALE);
    after(LAUNCH_TIME, [this, launched, blast] {
        if (launched) launched->removeFromParent();
        showBlast(blast, LAUNCHED_BLAST)->runAction(act::sequence({act::delay(LAUNCHED_BLAST), act::removeSelf()}));
        after(LAUNCHED_SHAKE, [] { shakeEffect(); });
    });
}

void AnimationLayer::playFallingStone(ViewSeat view, int line) {
    if (line < METEOR_LINE) return bombAnimation(view, line);
    show(METEOR_SHOWER, theDirector->center());
    after(METEOR_SHAKE, [] { shakeEffect(); });
}

void AnimationLayer::shakeEffect() {
    Node* scene = theDirector->runningScene();
    std::vector<Action> steps;
    for (const Vec2 place : SHAKE_PLACES) steps.push_back(act::moveTo(SHAKE_STEP, place));
    steps.push_back(act::delay(SHAKE_REST));
    // A shake that another one cuts short must not leave the table out of place.
    steps.push_back(act::place({0, 0}));
    scene->stopActionByTag(SHAKE_TAG);
    scene->runAction(act::sequence(std::move(steps)).tagged(SHAKE_TAG));
}

void AnimationLayer::playDoubleAniParticle(Node* target, ViewSeat view, int multiple, bool ownSide) {
    if (!target || !isView(view)) return;
    const Vec2 start = worldPosition(seek<Node>(_panel, format("node_double_{}", number(view))));
    const Vec2 end = worldPosition(target);
    Layout* particle = loadAniRes(FLYING_MULTIPLE);
    particle->setPosition(convertToNodeSpace(start));
    addChild(particle);
    particle->loop();
    particle->runAction(act::sequence({act::moveTo(MULTIPLE_FLIGHT, convertToNodeSpace(end)), act::removeSelf()}));

    AtlasText* label = ownSide ? _winLabel : _loseLabel;
    label->setText(format("/{}", multiple));
    label->stopAllActions();
    const Vec2 landing = label->parent()->convertToNodeSpace(end);
    label->setPosition(landing + Vec2{0, LABEL_RISE});
    label->runAction(
        act::sequence({act::delay(MULTIPLE_FLIGHT), act::show(), act::moveTo(LABEL_FLIGHT, landing), act::hide(),
                       act::call(this, [] { postEvent(GameEvents::E_EVENT_CHANGE_BOMB_TIMES); })}));
}

void AnimationLayer::playLizi(Vec2 from, Vec2 to, Callback<> onArrive) {
    Particles* particle = loadParticles(PLACE_PARTICLE);
    particle->setPosition(convertToNodeSpace(from));
    particle->setVisible(true);
    addChild(particle);
    particle->runAction(
        act::sequence({act::moveTo(PARTICLE_FLIGHT, convertToNodeSpace(to)), act::hide(), act::delay(PARTICLE_FLIGHT),
                       act::call(std::move(onArrive)), act::removeSelf()}));
}

void AnimationLayer::playBombEffect(Vec2 position) { show(MULTIPLE_BURST, position); }

}  // namespace qx::game
