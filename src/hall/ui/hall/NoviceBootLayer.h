// The guide that leads a new player into a tutorial game and, after it, into a real one; its second page can show
// the rewards of the novice quest.
#pragma once

#include "hall/core/QxApiResult.h"
#include "hall/core/WebEvents.h"
#include "hall/ui/base/QxBaseLayer.h"

#include <vector>

namespace qx {

class NoviceBootLayer : public QxBaseLayer {
public:
    static constexpr float TEXT_RAISE = 30;
    static constexpr int REWARDS_OPACITY = 150;

    struct Reward {
        int packageType = 0;
        std::int64_t param1 = 0;
        std::int64_t param2 = 0;
    };

    NoviceBootLayer();

    void showWithFirstPage() { showPage(1); }
    void showWithSecondPage() { showPage(2); }
    void showWithSecondPageAndRewards() { showPage(3); }

    int stage() const { return _stage; }
    // Param1 counts for these package types, Param2 for the others.
    static std::int64_t rewardCount(const Reward& reward);

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;

    void showPage(int stage);
    void placeRichText(const char* page, std::string_view markup);
    void onQuestAnswer(bool ok, const QxApiResult& answer);
    void showRewards();
    void startTutorial();
    void startGame();
    void gotoHall();

    int _stage = 1;
    std::vector<Reward> _rewards;
    RequestId _claim = RequestId::None;  // the novice quest's claim while it is under way
};

}  // namespace qx
