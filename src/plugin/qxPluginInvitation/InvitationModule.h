// The invite-friends campaign's one table, shared by its dialogs: the campaign's configuration, the ticket balance,
// the user's invite information as last answered, the bound mobile number as far as the plug-in knows it, and every
// request of the plug-in. Answers reach a dialog only through the callback that it passes, which ends with it.
#pragma once

#include "apisdk/MApiClientBase.h"
#include "base/Json.h"
#include "hall/core/QxApiResult.h"
#include "hall/mgrs/HallEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace qx {

class InvitationModule : public Owner {
public:
    static constexpr const char* RES = "plugin/qxPluginInvitation/res/";
    static constexpr const char* CONFIG = "plugin/qxPluginInvitation/res/config/active.json";
    // After a bind or an exchange that succeeded; the invitation and exchange dialogs refresh on it.
    static constexpr HallEvent<> EVENT_INVITE_ITEM_REFRESH{"event_invite_item_refresh"};
    static constexpr int REQUEST_SUCCESS_CODE = 200;
    static constexpr int REQUEST_JOIN_INVITE_NOT = 1409004;
    static constexpr int REQUEST_JOIN_INVITE_HAVE = 1409005;
    // What one ticket is worth, in yuan.
    static constexpr double TICKET_YUAN = 0.1;

    // Reads the configuration again and forgets the invite information and the number.
    void initModule();

    std::string getInviteSchemeId() const;
    int getItemTemplatesId() const;
    // In slot order, at most four.
    std::vector<int> getPrizeTemplateIds() const;
    int getInviteQuestId() const;
    std::string getInviteDescribeText() const;

    // The ticket balance in yuan.
    double getPhoneFate() const;
    // A balance or a price as the dialogs write it: 3 tickets "0.3", 10 tickets "1".
    static std::string yuanText(double yuan);

    // The lobby's number when it knows one, else the one the plug-in was given. An empty number is none.
    std::optional<std::string> getMobilePhone();
    void setMobilePhone(std::string number);

    // The campaign runs on these channels, named exactly.
    static bool isShowInvite();

    // The campaign's micro-service requests; ok is false, with no answer, when none came.
    // The tickets that the campaign paid the user, the newest first: "logs", each {"type", "tickets", "time"}.
    void requestInviteLog(MApiCallback callback);
    // The award of a level of friends who bound his code, or of every level reached when none is given.
    void requestInviteAward(std::optional<int> level, MApiCallback callback);
    void requestInviteInfo(MApiCallback callback);
    void requestInviteJoin(MApiCallback callback);
    void requestInviteBind(const std::string& shareCode, MApiCallback callback);
    void requestInviteBindCheck(MApiCallback callback);

    // The older prize service's form posts.
    void requestPrizeTemplateList(QxApiCallback callback);
    void requestPrizeTemplateDetail(int prizeTemplateId, QxApiCallback callback);
    void requestItemExchangePrize(int prizeTemplateId, QxApiCallback callback);
    void requestGetBindMobile(QxApiCallback callback);
    // The log of the user's exchanges of prizes paid in tickets: "Items", each {"PrizeName", "CreateTime"}.
    void requestAwardRecord(QxApiCallback callback);

    // For tests: the answer kept from the last information request.
    const std::optional<MApiOutput>& cachedInviteInfo() const { return _outPutInviteinfo; }

private:
    const Json& config() const;
    void send(MApiMethod method, std::string_view path, Json values, MApiCallback callback,
              std::optional<std::string> action = {});

    mutable std::optional<Json> _activeCfg;
    std::optional<MApiOutput> _outPutInviteinfo;
    std::optional<std::string> _mobilePhone;
};

inline InvitationModule theInvitationModule;

}  // namespace qx
