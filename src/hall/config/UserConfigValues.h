// The values of the section "Hall" of the user's config.ini, as theConfigMgr caches them from each login on.
// To change one, set the field and then write it by its id.
#pragma once

#include <string>

namespace qx {

enum ConfigStringValues {
    CONFIG_STRING_SET_TABLE_PWD,
    CONFIG_STRING_SIGNIN_CLASS,
    CONFIG_STRING_SPM,
    CONFIG_STRING_PHONE_NUMBER,
    CONFIG_STRING_BIZ_PROFILE,
    CONFIG_STRING_LAST_TASK_CLICK_DATE,
    CONFIG_STRING_LAST_ACTIVE_CLICK_DATE,
    CONFIG_STRING_LAST_MESSAGE_CLICK_DATE,
    CONFIG_STRING_LAST_RECOMMEND_CLICK_DATE,
    CONFIG_STRING_LAST_LOGIN_DATE,
    CONFIG_STRING_LAST_ACTIVITY_DATE,
    CONFIG_STRING_LAST_TASK_DATE,
    CONFIG_STRING_LAST_LOTTERY_DATE,
    CONFIG_STRING_LOTTERY_TIME,
    CONFIG_STRING_FIRST_LOGIN_DATE = 15,
    CONFIG_STRING_LAST_POPUP_FINISH_DATE,
    CONFIG_STRING_FIRST_NOVICE_BOOT_DATE,
    CONFIG_STRING_ADDRESSEE_DETAIL,
    CONFIG_STRING_PREFERENTIAL_RECHARGE_DATE,
    CONFIG_STRING_PROP_GUIDE_CONFIG,
    CONFIG_STRING_GAME_RECHARGE_LIMIT_SWITCH,
    CONFIG_STRING_FIRST_LOGIN_SUCCESS,
    CONFIG_STRING_FIRST_QUICK_JOIN,
    CONFIG_STRING_BANK_PWD,
    CONFIG_STRING_LAST_PASS_RECORD,
    CONFIG_STRING_LAST_LOTTERY_CLICK_DATE,
};

struct UserConfigValues {
    int _lastHallScene = 0;
    int _lotteryCount = 0;
    int _unreadLetterCount = 0;
    int _preferentialRechargeCount = 0;

    std::string _lastTaskClickDate;
    std::string _lastActiveClickDate;
    std::string _lastMessageClickDate;
    std::string _lastRecommendClickDate;
    std::string _lastLoginDate;
    std::string _lastActivityDate;
    std::string _lastTaskDate;
    std::string _lastLotteryDate;
    std::string _lotteryTime;
    std::string _lastLotteryClickDate;  // the device's short date of the wheel button's last tap
    std::string _firstLoginDate;
    std::string _lastPopupFinishDate;
    std::string _firstNoviceBootDate;
    std::string _addresseeDetail;  // address, name, phone, province, city and district, joined by "/"
    std::string _preferentialRechargeDate;
    std::string _propGuideConfig;          // the ids of the prop guides shown, joined by ";"
    std::string _gameLimitRechargeSwitch;  // start time, bought flag and offer id, joined by "_"
    std::string _firstLoginSuccess;
    std::string _firstQuickJoin;
    std::string _bankPwd;  // clear in memory only; the file holds it sealed
    std::string _lastPassRecord;
};

}  // namespace qx
