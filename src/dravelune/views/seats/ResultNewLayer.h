// The popup that ends every hand: the outcome, my amount and contribution, the four players with their end states,
// a detail page, the once-a-day explanation of an unusual end, a ticket reward, sharing a won hand, and the way on.
#pragma once

#include "dravelune/views/GameEvents.h"
#include "engine/Picture.h"
#include "hall/ui/base/QxBaseLayer.h"

#include <vector>

namespace qx {
class AtlasText;
class ImageView;
class Text;
}  // namespace qx

namespace qx::game {

// The words of an end state, or empty; a capped win names the seat's score twice.
std::string resultStateText(FinalState state, Amount score);
// A seat's amount in its atlas, whose first glyph is the plus sign and second the minus sign: the sign of a win or a
// loss, then the amount without its own, zero too.
std::string resultAmountText(bool win, Amount score);
// A seat's contribution in its atlas: signed by itself, and a zero by the seat's win or loss.
std::string resultContributionText(bool win, Amount contribution);
// The address of a won hand's result page.
std::string resultShareUrl(std::string_view prefix, std::string_view channel, const ResultDataItem& mine,
                           double winTimes, Amount baseScore);

class ResultNewLayer : public QxBaseLayer {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/GameResultNewLayer.csb";
    static constexpr const char* IMAGES = "dravelune/images/result/";
    static constexpr const char* REWARD_ANI = "dravelune/animation/ani_reward/ani_reward.csb";
    static constexpr const char* SHARE_FILE = "draveluneScreenShow.png";
    static constexpr const char* ADVANCE_GUIDE_KEY = "AdvanceGuideRoomMode";
    static constexpr Color WIN_COLOR{255, 239, 90};
    static constexpr Color OTHER_COLOR{213, 254, 255};

    ResultNewLayer() : QxBaseLayer(RESOURCE_FILENAME) {}
    // Reads its layouts and decodes its digits on threads while the table waits, so that the frame that ends a hand
    // only builds it; the digits wait while what is given back is held.
    static std::vector<Picture> readAhead();

    void setResultInfo();
    void showBaseLayer(bool summary);
    void closeView();

private:
    struct Once {
        std::string poChan, shangXian, tuoGuan, baoPei;
    };

    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;

    void playOpening();
    void prepareShown(bool onThreads);
    void setResultBase(const Once& stored);
    void setDetail(const Once& stored);
    void setUrlPath();
    void setTaskInfo();
    void centreOptions();
    void dropOptionsStrip();
    void showCapOfGiftBag();
    void playRewardAni(Vec2 target);
    void setBadges(Node* row, const char* first, const char* second, ViewSeat view, bool detail);
    // A finished player's place, first to last; nothing for a hand that ended before he finished.
    void showPlace(ImageView* stamp, int rank, bool lastToo);
    void onPlayerStatueClick(Node* bubble, FinalState state, float x, Amount score);
    void explainOnce(Node* row, const char* first, const char* second, const Once& stored);
    void showTutorialEnd();
    void leaveTutorial();
    void onReadyBtnCallBack();
    void onChangeBtnCallBack();
    void onBtnGotoCallBack();
    void onBtnShareCallBack();
    void onShareUrl();
    void destroyEvent();
    void runExitStep();
    bool mayGoOn() const;
    FinalState stateOf(ViewSeat view) const;
    Once readOnce() const;

    ResultData _result;
    Node* _content = nullptr;
    Widget* _touch = nullptr;
    Chair _myChair = GameShare::INVALID_CHAIR_ID;
    Money _myTickets = 0;
    std::string _url;
    bool _closing = false;
    bool _tutorial = false;  // the beginner guide's tutorial hand, which leads back to the guide
};

}  // namespace qx::game
