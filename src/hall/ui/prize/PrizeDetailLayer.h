// The detail of one prize: one that the player owns, whose button leads to its claim, or one of the award
// tickets' catalogue, whose button hands the exchange to whoever opened the detail.
#pragma once

#include "hall/core/QxApiResult.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/prize/PrizeRecords.h"

#include <optional>

namespace qx {

class PrizeDetailLayer : public DialogBase {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/prize_details_layer.csb";
    static constexpr Color SHORT{255, 0, 0};
    static constexpr Color ENOUGH = Color::hex(0xA25A2C);

    // No prize id: a prize of the catalogue, by its template id. Else the owned prize, its template its picture's key.
    PrizeDetailLayer(std::optional<int> prizeId, int prizeTemplateId);

    void showWithAward();
    // The player's tickets against the cost, in red when they fall short.
    void setPrizeTicket(std::int64_t cost);
    void onClose() override;

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void onTouchEnded(const Touch& touch) override;
    bool interceptTouch(const Touch& touch) override;

    void onOwnedDetail(bool ok, const QxApiResult& answer);
    void onAwardDetail(bool ok, const QxApiResult& answer);
    void showPicture(PrizeType type);
    void exchange();

    std::optional<int> _prizeId;
    int _templateId = 0;
    bool _award = false;
    std::optional<QxApiResult> _detail;
};

}  // namespace qx
