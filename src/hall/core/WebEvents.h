// The lobby events under which the two web clients answer. Where both clients answer under one id,
// the form-post client's constant ends in _FORM.
#pragma once

#include "apisdk/MApiOutput.h"
#include "hall/core/QxApiResult.h"
#include "hall/mgrs/HallEvent.h"

namespace qx {

enum class RequestId : int { None = 0 };

// Comes back with an answer, so that a listener can tell its own request from those of others.
struct RequestInfo {
    RequestId requestId = RequestId::None;
    std::string mailId;
    int mallItemId = 0;
    std::int64_t exchangeCount = 0;
};

using MApiEvent = HallEvent<bool, const MApiOutput&>;
using NumberedMApiEvent = HallEvent<bool, const MApiOutput&, const RequestInfo&>;
using PagedMApiEvent = HallEvent<bool, const MApiOutput&, const RequestInfo&, int /* page */>;
using QxApiEvent = HallEvent<bool, const QxApiResult&>;

namespace HallEventType {

inline constexpr int EVENT_MSAPI_SPLIT = 20000;

inline constexpr MApiEvent EVENT_GUEST_REGISTER{EVENT_MSAPI_SPLIT + 1};
inline constexpr NumberedMApiEvent EVENT_MAIL_DETAIL{EVENT_MSAPI_SPLIT + 2};
inline constexpr NumberedMApiEvent EVENT_MAIL_LIST_DETAIL{EVENT_MSAPI_SPLIT + 3};
inline constexpr NumberedMApiEvent EVENT_MAIL_ID_DELETE{EVENT_MSAPI_SPLIT + 4};
inline constexpr NumberedMApiEvent EVENT_MAIL_LIST_DELETE{EVENT_MSAPI_SPLIT + 5};
inline constexpr NumberedMApiEvent EVENT_MAIL_ATTACHMENT_RECEIVE{EVENT_MSAPI_SPLIT + 6};
inline constexpr NumberedMApiEvent EVENT_MAIL_ALL_ATTACHMENTS_RECEIVE{EVENT_MSAPI_SPLIT + 7};
inline constexpr NumberedMApiEvent EVENT_MAIL_ID_READ{EVENT_MSAPI_SPLIT + 8};
inline constexpr NumberedMApiEvent EVENT_MAIL_LIST_READ{EVENT_MSAPI_SPLIT + 9};
inline constexpr HallEvent<bool, const std::string&> EVENT_RANDOM_NICK_NAME{EVENT_MSAPI_SPLIT + 10};
inline constexpr MApiEvent EVENT_GET_BIND_MOBILE{EVENT_MSAPI_SPLIT + 11};
inline constexpr MApiEvent EVENT_MODIFY_NICK_NAME{EVENT_MSAPI_SPLIT + 12};
inline constexpr MApiEvent EVENT_UPGRADE_ACCOUNT{EVENT_MSAPI_SPLIT + 13};
inline constexpr MApiEvent EVENT_USER_LABELS{EVENT_MSAPI_SPLIT + 14};
inline constexpr MApiEvent EVENT_USER_LABELS_3{EVENT_MSAPI_SPLIT + 15};
inline constexpr MApiEvent EVENT_GET_SYS_RECOMMEND_LIST{EVENT_MSAPI_SPLIT + 16};
inline constexpr MApiEvent EVENT_GET_FIRST_SYS_RECOMMEND_LIST{EVENT_MSAPI_SPLIT + 17};
// Followed by the plan id, and whether the user asked to subscribe.
inline constexpr HallEvent<bool, const MApiOutput&, int, bool> EVENT_PUSH_TIMMING_PLAN{EVENT_MSAPI_SPLIT + 18};
inline constexpr MApiEvent EVENT_REQUEST_PUSH_POWER{EVENT_MSAPI_SPLIT + 19};
inline constexpr MApiEvent EVENT_RED_PACKET_SEND{EVENT_MSAPI_SPLIT + 20};
inline constexpr MApiEvent EVENT_RED_PACKET_GRAB{EVENT_MSAPI_SPLIT + 21};
inline constexpr MApiEvent EVENT_RED_PACKET_CHECK{EVENT_MSAPI_SPLIT + 22};
inline constexpr MApiEvent EVENT_RED_PACKET_LIST{EVENT_MSAPI_SPLIT + 23};
inline constexpr MApiEvent EVENT_RED_PACKET_SELF_SEND_IDS{EVENT_MSAPI_SPLIT + 24};
inline constexpr MApiEvent EVENT_RELIEF_INFO{EVENT_MSAPI_SPLIT + 25};
inline constexpr MApiEvent EVENT_RELIEF_GET{EVENT_MSAPI_SPLIT + 26};
inline constexpr MApiEvent EVENT_RECHARGE_ORDER{EVENT_MSAPI_SPLIT + 27};
inline constexpr MApiEvent EVENT_ARITHMETIC_VALIDATE_CODE{EVENT_MSAPI_SPLIT + 28};
inline constexpr MApiEvent EVENT_LOGIN_MOBILE_SMS{EVENT_MSAPI_SPLIT + 29};
inline constexpr MApiEvent EVENT_LOGIN_WITH_SMS{EVENT_MSAPI_SPLIT + 30};
inline constexpr MApiEvent EVENT_RANKLING_LIST{EVENT_MSAPI_SPLIT + 31};
inline constexpr NumberedMApiEvent EVENT_SHOPPING_IN_MALL{EVENT_MSAPI_SPLIT + 32};
inline constexpr NumberedMApiEvent EVENT_UPDATE_MALL_ITEMS{EVENT_MSAPI_SPLIT + 33};

// Micro-service answers under older ids
inline constexpr MApiEvent EVENT_LOTTERY_DRAW_RESULT{1003};
inline constexpr MApiEvent EVENT_LOTTERY_BTN_CLICK{1004};
inline constexpr PagedMApiEvent EVENT_AWARD_TICKET_LIST{1007};
inline constexpr PagedMApiEvent EVENT_PRIZE_RECORD_LIST{1012};
inline constexpr PagedMApiEvent EVENT_PRIZE_RECORD_NEXT_LIST{1013};
inline constexpr PagedMApiEvent EVENT_PRIZE_LIST{1014};
inline constexpr PagedMApiEvent EVENT_PRIZE_LIST_NEXT_LIST{1015};
inline constexpr NumberedMApiEvent EVENT_AWARD_TICKET_EXCHANGE{1026};
inline constexpr PagedMApiEvent EVENT_AWARD_TICKET_NEXT_LIST{1030};
inline constexpr MApiEvent EVENT_API_RECHARGE_LIMIT{1038};
inline constexpr MApiEvent EVENT_API_CHECK_ID_AND_CODE{1040};
inline constexpr MApiEvent EVENT_API_ADD_RECHARGE_LIMIT{1041};
inline constexpr MApiEvent EVENT_LOGIN_GET_USERIDS_WITH_TOKEN{1042};
inline constexpr NumberedMApiEvent EVENT_GAME_WEIGHTS{10000};
inline constexpr MApiEvent EVENT_LOGIN_WITH_MOBILE{10003};
inline constexpr MApiEvent EVENT_QUERY_REAL_NAME{10004};
inline constexpr MApiEvent EVENT_AUTH_REAL_NAME{10005};
inline constexpr MApiEvent EVENT_LOTTERY_OPPORTUNITIES{10006};
inline constexpr MApiEvent EVENT_LOTTERY_INFO{10007};
inline constexpr NumberedMApiEvent EVENT_QUEST_REWARD{10008};

// Form-post answers
inline constexpr QxApiEvent EVENT_EXCHANGE_AWARD_DETAIL{35};
inline constexpr QxApiEvent EVENT_SINGLE_TASK{200};
inline constexpr QxApiEvent EVENT_ACHIEVEMENT_MAIN_LIST{500};
inline constexpr QxApiEvent EVENT_ACHIEVEMENT_SUB_LIST{501};
inline constexpr QxApiEvent EVENT_ACHIEVEMENT_GET_REWARD{502};
inline constexpr QxApiEvent EVENT_USER_LOGIN_INFO{1002};
inline constexpr QxApiEvent EVENT_PRIZE_DETAIL{1006};
inline constexpr QxApiEvent EVENT_USER_VIP_RANK{1009};
inline constexpr QxApiEvent EVENT_CHECK_BIND_INVITE_CODE{1011};
inline constexpr QxApiEvent EVENT_PRIZE_ECHANGE{1016};
inline constexpr HallEvent<bool> EVENT_BOX_RECORD_LIST{1025};
inline constexpr QxApiEvent EVENT_LOGIN_GET_ARITHMETIC_VAILDATE_CODE{1027};
inline constexpr QxApiEvent EVENT_LOGIN_CHECK_ARITHMETIC_VAILDATE_CODE{1028};
inline constexpr QxApiEvent EVENT_LOGIN_CHECK_SMS_VERIFY_CODE{1029};
inline constexpr QxApiEvent EVENT_RANK_USER_INTEGRAL{1031};
inline constexpr HallEvent<bool, const QxApiResult&, const std::string& /* client key */> EVENT_GUEST_UPGRADE{1034};
inline constexpr QxApiEvent EVENT_MONTH_CARD_STATE{1035};
inline constexpr QxApiEvent EVENT_MONTH_CARD_RECEIVE{1036};
inline constexpr QxApiEvent EVENT_API_SECURITY{1039};
inline constexpr QxApiEvent EVENT_CHECK_VIRGIN_RECHARGE{1024};  // IsSuccess: the first recharge can still be bought
inline constexpr QxApiEvent EVENT_CHECK_UPDATE{1109};
inline constexpr QxApiEvent EVENT_GUEST_REGISTER_FORM{EVENT_GUEST_REGISTER.id};
inline constexpr QxApiEvent EVENT_GET_BIND_MOBILE_FORM{EVENT_GET_BIND_MOBILE.id};
inline constexpr QxApiEvent EVENT_AWARD_TICKET_EXCHANGE_FORM{EVENT_AWARD_TICKET_EXCHANGE.id};
inline constexpr QxApiEvent EVENT_TASK{1008};
inline constexpr QxApiEvent EVENT_TASK_REWARD{1017};
inline constexpr QxApiEvent EVENT_TASK_ONE_KEY_COLLECTION{1032};

}  // namespace HallEventType

}  // namespace qx
