// The wheel's two animations: the pointer's turn with its trail and the stop's flash, and the winners' marquee,
// which scrolls up without end when it is longer than its frame.
#include "engine/Action.h"
#include "engine/ui/ListView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/mgrs/AudioMgr.h"
#include "plugin/qxPluginNewLottery/NewLotteryLayer.h"

namespace qx {


namespace {

constexpr int ANI_ITEM_MASK_OP_FULL = 255;
constexpr int ANI_ITEM_MASK_OP_MID = 150;
constexpr int ANI_ITEM_MASK_OP_LOW = 80;
constexpr double ANI_ITEM_MASK_FADING_IN = 0.01;
constexpr double ANI_ITEM_MASK_FADING_HOLD = 0.15;
constexpr double ANI_ITEM_MASK_FADING_OUT = 0.05;
constexpr double ANI_ITEM_MASK_FADING_DET = 0.05;
constexpr int FLASH_REACH = 4;
// One point each 0.02 seconds comes to about 50 points a second for the marquee.
constexpr double SCROLL_STEP_SECONDS = 0.02;
constexpr float SCROLL_STEP = 1;
constexpr int NAME_WIDTH = 10;
constexpr int NAME_KEPT = 8;
constexpr const char* RING_ANIMATION = "guangquan";

// Wrapping here lets callers count back or forward from a slot without checking the ends: slot 1
// less 2 gives -1, which names "shared_img_9".
std::string highlightName(int slot) { return "shared_img_" + std::to_string(LotterySpin::wrap(slot)); }

}  // namespace

// The pointer starts before the draw's answer is known. It turns at top speed until stopLotteryAni
// names a slot, or until failDraw resets it.
void NewLotteryLayer::startLotteryAni() {
    resetLotteryAni();
    _spinTimer = every(0, [this](double elapsed) { _updateLotteryAni(elapsed); });
}

// Puts the wheel back to rest from any point of a turn or flash. The stored follow-up is dropped
// without being called, so a draw that failed does not go on to finishDraw.
void NewLotteryLayer::resetLotteryAni() {
    _spin.reset();
    _aniEndCallBack = nullptr;
    setShown("img_select", false);
    for (int slot = 1; slot <= LotterySpin::ANI_MAX_ITEM; ++slot) {
        Node* highlight = child(highlightName(slot));
        // A flash may still be running on the slot; its later steps would change the opacity and
        // visibility set below.
        highlight->stopAllActions();
        highlight->setOpacity(ANI_ITEM_MASK_OP_FULL);
        highlight->setVisible(false);
    }
    child("lottery_img")->setRotation(0);
    // The member is emptied as its old value is cancelled, so a timer id is not cancelled twice.
    cancel(std::exchange(_spinTimer, TimerId::None));
}

// Names the slot but does not stop the pointer at once: the turn goes on until its minimum time is
// over and the slot is near. The follow-up waits in the member until the flash has run.
void NewLotteryLayer::stopLotteryAni(int targetSlot, std::function<void()> followUp) {
    _spin.setTarget(targetSlot);
    _aniEndCallBack = std::move(followUp);
}

// The trail is drawn before the stop is handled. A frame that both lights a slot and stops would
// otherwise leave the trail lit over the mark.
void NewLotteryLayer::_updateLotteryAni(double dt) {
    const LotterySpin::Frame frame = _spin.advance(dt);
    child("lottery_img")->setRotation(_spin.angle());
    if (frame.litChanged) showTrail();
    if (frame.stopped) onSpinStopped();
}

// The lit slot at full strength, the two behind it fainter, the one after them dark again.
void NewLotteryLayer::showTrail() {
    const int lit = _spin.litSlot();
    // 0 stands for the pointer's start, not for a slot; wrapped, it would light slot 10.
    if (lit == 0) return;
    constexpr std::pair<int, int> TRAIL[] = {
        {0, ANI_ITEM_MASK_OP_FULL}, {1, ANI_ITEM_MASK_OP_MID}, {2, ANI_ITEM_MASK_OP_LOW}};
    for (const auto& [behind, opacity] : TRAIL) {
        Node* highlight = child(highlightName(lit - behind));
        highlight->setOpacity(opacity);
        highlight->setVisible(true);
    }
    // With slot 2 lit, slots 1 and 10 trail behind it and slot 9 goes dark.
    child(highlightName(lit - 3))->setVisible(false);
}

void NewLotteryLayer::onSpinStopped() {
    cancel(std::exchange(_spinTimer, TimerId::None));
    const int target = _spin.target();
    for (int behind = 0; behind < 3; ++behind) child(highlightName(target - behind))->setVisible(false);
    Node* mark = child("img_select");
    // The mark is turned like the pointer: slot 4 gives (4 - 1) * 36 = 108 degrees.
    mark->setRotation(LotterySpin::stopAngle(target));
    mark->setVisible(true);
    if (_ring) {
        _ring->setVisible(true);
        _ring->play(RING_ANIMATION);
    }
    theAudioMgr->stopMusic(AudioMgr::Sound::LOTTERY);
    // The flash runs from the slots four away in to the neighbours; the outermost one's end brings the prize.
    for (int reach = 1; reach <= FLASH_REACH; ++reach) {
        for (const int side : {1, -1}) {
            // The delay makes the flash run inwards: slots four away start at once, the neighbours
            // after 0.05 * 3 = 0.15 seconds.
            std::vector<Action> steps{act::delay(ANI_ITEM_MASK_FADING_DET * (FLASH_REACH - reach)),
                                      act::show(),
                                      act::fadeIn(ANI_ITEM_MASK_FADING_IN),
                                      act::delay(ANI_ITEM_MASK_FADING_HOLD),
                                      act::fadeOut(ANI_ITEM_MASK_FADING_OUT),
                                      act::hide()};
            // Two slots are four away, one on each side. The call hangs on one of them, so the
            // follow-up runs once, after 0.01 + 0.15 + 0.05 = 0.21 seconds of timed steps.
            if (reach == FLASH_REACH && side == 1)
                steps.push_back(act::call(this, [this] {
                    // The member is emptied before the call, because finishDraw can reach
                    // resetLotteryAni, which clears it; the function would otherwise be destroyed
                    // while it runs.
                    if (auto followUp = std::exchange(_aniEndCallBack, nullptr)) followUp();
                }));
            Node* highlight = child(highlightName(target + side * reach));
            highlight->setOpacity(0);
            highlight->runAction(act::sequence(std::move(steps)));
        }
    }
}

// The records once, or twice over when they are longer than the frame, added a row a frame.
void NewLotteryLayer::iniWinList() {
    closeDrawResultScrolling();
    const auto count = static_cast<float>(_records.size());
    // There is one gap fewer than there are rows; the maximum keeps an empty list from counting a
    // gap of -1.
    const float rows = count * _winRow.size().height + std::max(0.0f, count - 1) * _winList->gap();
    _dataCount = rows > _winList->contentSize().height ? 2 : 1;
    // The distance from a row to its twin in the second copy includes the gap between the copies.
    // With 20 rows of 30 and a gap of 5 it is 700, while the rows alone measure 695.
    _posRecrod = count * (_winRow.size().height + _winList->gap());
    _winList->removeAllItems();
    _rowsAdded = 0;
    if (_records.empty()) return;
    _createNodeTimer = every(0, [this] { addWinRow(); });
}

void NewLotteryLayer::addWinRow() {
    const int total = _dataCount * static_cast<int>(_records.size());
    if (_rowsAdded >= total) {
        cancel(std::exchange(_createNodeTimer, TimerId::None));
        // Scrolling starts once the last row is in. The tag is what closeDrawResultScrolling finds
        // it by.
        runAction(act::forever(act::sequence({act::delay(SCROLL_STEP_SECONDS), act::call(this, [this] {
                                                  onWinListUpdate();
                                              })})).tagged(NewLotteryModule::TAG_ACTION_AUTOSCROLL));
        return;
    }
    // The remainder starts the records again for the second copy: with 20 records, row 25 shows
    // record 5, counted from 0.
    const LotteryWinRecord& record = _records[static_cast<std::size_t>(_rowsAdded) % _records.size()];
    Node* row = _winRow.make();
    seek<Text>(row, "nickname")->setText(GameClientLibUtil::getShortName(record.nick_name, NAME_WIDTH, NAME_KEPT));
    seek<Text>(row, "prize_text")->setText(record.item_name);
    _winList->addItem(row);
    _winList->scrollToStart();
    ++_rowsAdded;
}

// Up a point a step; at the end of the second copy, back by one copy, which shows the same rows.
void NewLotteryLayer::onWinListUpdate() {
    // A list that fits its frame has one copy and stays still, though the repeated action keeps
    // calling this.
    if (_winList->itemCount() == 0 || _dataCount < 2) return;
    const float offset = _winList->offset();
    if (offset < _winList->maxOffset())
        _winList->scrollTo(offset + SCROLL_STEP);
    else
        _winList->scrollTo(offset - _posRecrod);
}

// Ends both stages of the marquee, adding rows and scrolling. iniWinList calls it first, so that a
// new answer does not leave two of either running.
void NewLotteryLayer::closeDrawResultScrolling() {
    stopActionByTag(NewLotteryModule::TAG_ACTION_AUTOSCROLL);
    cancel(std::exchange(_createNodeTimer, TimerId::None));
}

}  // namespace qx
