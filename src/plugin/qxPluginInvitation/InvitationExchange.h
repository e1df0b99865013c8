// Exchanging phone-credit tickets for phone-credit prizes: the four prize slots and the balance, one prize's details,
// and the dialog that asks for a bound mobile number first, confirms the exchange with the number and shows it done.
#pragma once

#include "hall/core/QxApiResult.h"
#include "hall/ui/base/DialogBase.h"

#include <optional>
#include <vector>

namespace qx {

// What the details dialog hands to the confirmation.
struct InvitationPrizeRecord {
    std::string PrizeName;
    int PrizeNum = 1;
    int PrizeTempId = 0;
};

class InvitationExchangeLayer : public DialogBase {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginInvitation/res/ui/invite_exchange_layer.csb";

    InvitationExchangeLayer() : DialogBase(LAYOUT) {}
    void onClose() override { dismiss(); }

private:
    void onInit() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void loadPrizes();
    void showBalance();
    void takePrizes(const QxApiResult& list);
    void openPrize(const Json& entry);

    std::vector<int> _prizeIds;
    bool _entered = false;
};

class InvitationPrizeDetailsLayer : public DialogBase {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginInvitation/res/ui/prize_details_layer.csb";

    explicit InvitationPrizeDetailsLayer(int prizeTemplateId) : DialogBase(LAYOUT), _prizeTemplateId(prizeTemplateId) {}
    void onClose() override { dismiss(); }
    // The price in yuan, against the balance.
    void setPrizeTicket(double price);

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;
    void exchange();

    int _prizeTemplateId = 0;
    std::optional<InvitationPrizeRecord> _record;
    bool _entered = false;
};

class InvitationBindTipLayer : public DialogBase {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginInvitation/res/ui/bind_tip_layer.csb";

    InvitationBindTipLayer(std::optional<InvitationPrizeRecord> record, int prizeTemplateId)
        : DialogBase(LAYOUT), _record(std::move(record)), _prizeTemplateId(prizeTemplateId) {}
    void onClose() override { dismiss(); }

    void showTipPanel();
    void showConfirmPanel();
    void showSuccessPanel();
    // The number handler: with no answer it only shows the number that the plug-in knows.
    void iniUI(bool ok, const QxApiResult* answer);

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void showPanel(const char* panel, const char* title);
    void submit();

    std::optional<InvitationPrizeRecord> _record;
    int _prizeTemplateId = 0;
    bool _entered = false;
    bool _submitting = false;
};

}  // namespace qx
