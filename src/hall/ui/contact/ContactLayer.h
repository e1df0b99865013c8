// The friends page: the user's own panel, his balances and three tabs, my friends, find friends and applications.
// Closing it with an unread mark still lit tells the button that opened it.
#pragma once

#include "engine/ui/Layout.h"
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
    static constexpr int RECOMMEND_COUNT = 6;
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
    void switchTab(Tab tab);
    void bindActions(Callback<> first, Callback<> second);
    void initMyselfInfo();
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
    void makeFriendRows(std::size_t count);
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
    void apply(Button* button, UserId userId);
    void onAddAllSysRec();
    void onChangeBatch();
    void onClickSeachFriend();
    void onHandleSearch(const std::vector<UserSearchResult>& found);
    void showSearchResult(const UserSearchResult& found);
    void setSysRecommendNum(bool all);
    void layOutFindPanel(bool withResult);
    void measureFindPanel();

    // Applications.
    void onClickApplyFriends();
    void initApplyFriends();
    void fillApplyRow(Node* row, const FriendApplication& application);
    void onBtnYesOrNoClicked(UserId applicant, ContactVerifyAnswer answer);
    void onClickAllAgree();
    void onClickAllDelete();
    void onContactReceiveApply();
    void deleteApplyById(UserId applicant, bool agreed);
    void checkCanInsertExpApply();
    void showNoApplications();

    // Dialogs and marks.
    void openCard(const PlayerCard& card, Callback<> onApply = {});
    void onOpMsgBoard(const Contact* friendContact);
    void onMailListUpdate(bool ok, const MApiOutput& answer);
    bool boardOpen();

    Callback<> _callBack;
    Tab _tab = Tab::MyFriends;
    Button* _curentItem = nullptr;
    contact::Order _order = contact::Order::OnlineFirst;
    UserSearches::Ticket _searchTicket = 0;
    UserId _searchUserId = 0;
    bool _isHaveNobleSystem = false;
    // More than the list shows at once, and so many more each frame after.
    static constexpr std::size_t FIRST_ROWS = 8;
    static constexpr std::size_t ROWS_PER_FRAME = 24;
    static constexpr int MORE_ROWS_TAG = 21;
    std::vector<UserId> _rowsToMake;  // the friends in the list's order
    std::size_t _rowsMade = 0;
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
