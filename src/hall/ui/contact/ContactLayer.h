// The friends page: the user's own panel, his balances and three tabs, my friends, find friends and applications.
// Closing it with an unread mark still lit tells the button that opened it.
#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/RowBatches.h"
#include "hall/config/HallRecords.h"
#include "hall/core/UserSearches.h"
#include "hall/ui/base/SceneBase.h"
#include "hall/ui/contact/ContactRules.h"

namespace qx {

class Button;
class EditBox;
class ListView;
struct MApiOutput;
struct PlayerCard;

class ContactLayer : public SceneBase {
public:
    static constexpr const char* NAME = "layerContact";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/Contact/layerContact.csb";
    static constexpr int TAG = 1;
    static constexpr int MSG_BOARD_TAG = 10;
    static constexpr int QUEST_TAG = 11;
    static constexpr int RecommendCnt = 6;
    // The key of the device's store that marks the first opening, whoever is logged in.
    static constexpr const char* FIRST_OPEN_KEY = "Contact";

    enum class Tab { MyFriends = 1, FindFriends = 2, Applications = 3 };

    explicit ContactLayer(Callback<> callback = {}) : SceneBase(), _callBack(std::move(callback)) {}

    void onClose() override;

    Tab currentTab() const { return _tab; }

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;

    void listenAll();
    void switchInitUI();
    void initNewTipImg();
    static void onAddFriendResult(AddFriendResult result);
    void receiveNewMsg();
    void handleModifyNickName(ModifyNicknameResult result);
    void switchTab(Tab tab);
    void matchBtnShow(Tab tab, const std::string& name);
    void bindActions(Callback<> first, Callback<> second);
    void initMyselfInfo();
    void setCustomFace();
    void setWealth();
    void placeNobleBar();
    void openQuests();
    void checkIsFirstOpen();
    void setHaveNum(int count);
    int getMyFriendNum() const;
    // A row as wide as its list.
    static Node* makeRow(const LayoutTemplate& model, const ListView* list);

    // My friends.
    void onClickMyFriends();
    void initMyFriends();
    Node* makeFriendRow(UserId id);
    void fillFriendRow(Node* row, const Contact& contact);
    void onRemoveFriend(const Contact& contact);
    void onClickClearFriends();
    void handleClearMyFriends(int days);
    void onContactUserUpdate();

    // Sort control, shared by my friends and the applications.
    void toggleSortMenu();
    void onClickSelectLoad();
    void bindTipImgWithSelectWay();

    // Find friends.
    void prepareSearchBox();
    void onClickFindFriends();
    void setSysRecommendFriends();
    void fillRecommendRow(Node* row, const RecommendedUser& user);
    void onAddFriendBtnClicked(Button* button, UserId userId);
    void onAddAllSysRec();
    void onChangeBatch();
    void onClickSeachFriend();
    void onHandleSearch(const std::vector<UserSearchResult>& found);
    void showSearchResult(const UserSearchResult& found);
    void setSysRecommendNum(bool all);
    void CalculationRelativePosition(bool withResult);
    void getRelativeHeightPrcent();

    // Applications.
    void onClickApplyFriends();
    void initApplyFriends();
    bool checkMaxApplyCount();
    void setApplyItem(Node* row, const FriendApplication& application);
    void onBtnYesOrNoClicked(UserId applicant, ContactVerifyAnswer answer);
    void onClickAllAgree();
    void onClickAllDelete();
    void onContactReceiveApply();
    void deleteApplyById(UserId applicant, bool agreed);
    void checkCanInsertExpApply();
    void showNoApplications();

    // Dialogs and marks.
    void onOpenUserInfo(const PlayerCard& card, Callback<> onApply = {});
    void onOpMsgBoard(const Contact* friendContact);
    void onMailListUpdate_MS(bool ok, const MApiOutput& answer);
    bool boardOpen();

    Callback<> _callBack;
    Tab _tab = Tab::MyFriends;
    Button* _curentItem = nullptr;
    contact::Order _indexSelectWay = contact::Order::OnlineFirst;
    UserSearches::Ticket _searchTicket = 0;
    UserId _searchUserId = 0;
    std::string _searchUserMotto;  // the shown result's whole signature, or the default motto
    bool _isHaveNobleSystem = false;
    int _curApplyCount = 0;           // the application rows made so far
    std::vector<UserId> _rowsToMake;  // the friends in the list's order
    RowBatches _friendRows;
    LayoutTemplate _egMyFriend;
    LayoutTemplate _egSysRecommend;
    LayoutTemplate _egApply;

    ListView* _friendList = nullptr;
    ListView* _recommendList = nullptr;
    ListView* _applyList = nullptr;
    EditBox* _searchBox = nullptr;
    Node* _findPanel = nullptr;
    Node* _sysRecBlock = nullptr;
    float _blockTopBefore = 0;
    float _blockTopAfter = 0;
};

}  // namespace qx
