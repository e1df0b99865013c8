/*
 * Builds both achievement dialogs from the records that QxApiRequest keeps. The step dialog first
 * sends a request for its achievement, and showCards draws the stored steps once the answer's
 * event arrives, so its strip is not filled before then. The box dialog sends nothing: it reads
 * the stored boxes once in onInit and then sizes itself to the rows it made. Rows and cards are
 * copies of templates taken out of the loaded layouts.
 */
#include "hall/ui/usercentre/AchievementDialogs.h"

#include "engine/Director.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RowsFit.h"
#include "engine/ui/ScrollView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/QxApiResult.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/usercentre/UserInfoLayer.h"

#include <cmath>

namespace qx {

namespace {


// A step's reward count is written for its atlas, which draws "." as its times sign: ".5000".
void showReward(Node* holder, const std::vector<AchievementPackageItem>& items, const char* icon, const char* count) {
    auto* atlas = seek<AtlasText>(holder, count);
    // Without items the icon keeps the template's picture and the count reads ".0"; with several,
    // only the first is shown.
    if (items.empty()) return atlas->setText(AchievementSubLayer::rewardText(0));
    const AchievementPackageItem& item = items.front();
    seek<ImageView>(holder, icon)
        ->setPicture(GameClientLibUtil::getPackagesIconAndName(item.Type, item.Id, item.Name).img);
    atlas->setText(AchievementSubLayer::rewardText(item.Count));
}

}  // namespace

std::string AchievementSubLayer::rewardText(std::int64_t count) { return "." + std::to_string(count); }

void AchievementSubLayer::onInit() {
    setName(NAME);
    loadRoot(RESOURCE_FILENAME);
    child<Widget>("close_btn")->onClick({this, [this] { onClose(); }});
    auto* strip = child<ScrollView>("detail_strip");
    strip->setTouchEnabled(false);
    // Kept as a member, because the cards are made later, on each successful answer, and not here.
    _cardTemplate = takeTemplate(child("sub_card"));
}

void AchievementSubLayer::setAchievementId(int achievementId) {
    _achievementId = achievementId;
    // The answer comes back as the event that onEnter listens for, so the dialog has to be in the
    // scene by then to show it.
    theQxApiRequest->requestAchievementSubList(achievementId);
}

void AchievementSubLayer::onEnter() {
    listen(HallEventType::EVENT_ACHIEVEMENT_SUB_LIST, [this](bool ok, const QxApiResult& answer) {
        // The store still holds the steps of the achievement asked for before, which are not this one's.
        if (!ok || !answer.IsSuccess) return child<ScrollView>("detail_strip")->removeAllItems();
        showCards();
    });
    showEnterAnimation(_rootNode);
}

// The listener captures this, so it must not outlive the dialog's time in the scene.
void AchievementSubLayer::onExit() { hallEventBus().off(this); }

void AchievementSubLayer::showCards() {
    auto* strip = child<ScrollView>("detail_strip");
    // The strip is emptied first, so that a second answer replaces the cards and does not add to
    // them.
    strip->removeAllItems();
    const auto& steps = QxApiRequest::achievements().achievementSubList;
    const std::size_t count = steps.size();
    for (std::size_t k = 0; k < count; ++k) {
        const SubAchievementRecord& step = steps[k];
        Node* card = strip->addItem(_cardTemplate->make());
        card->setName(fmt::format("step_{}", step.Id));
        seek<ImageView>(card, "icon_img")->setPicture(GameClientLibUtil::getAchievementImg(step.Id));
        seek<Text>(card, "name_text")->setText(step.Name);
        // Only the first condition is described, though the progress below counts them all.
        seek<Text>(card, "desc_text")->setText(step.Events.empty() ? "" : step.Events.front().Content);
        showReward(card, step.PackageItems, "reward_img", "reward_text");
        // The counts of all conditions are added up: 3 of 5 and 1 of 1 together show as (4/6).
        int current = 0;
        int required = 0;
        for (const auto& condition : step.Events) {
            current += condition.CurrentCount;
            required += condition.RequireCount;
        }
        Node* shade = seek<Node>(card, "shade_img");
        // A status other than 1 or 0 leaves the progress text and the shade as the template has
        // them.
        if (step.Status == 1) {
            seek<Text>(card, "progress_text")->setText(ClientString::STRING_FINISHED);
            shade->setVisible(false);
        } else if (step.Status == 0) {
            seek<Text>(card, "progress_text")->setText(fmt::format("({}/{})", current, required));
            shade->setVisible(true);
        }
        // This comes after the status on purpose: the first card is never shaded, even while its
        // step is unfinished.
        if (k == 0) shade->setVisible(false);
        // The arrow leads on to the next card, and the last one has none.
        if (k + 1 == count) seek<Node>(card, "arrow_img")->setVisible(false);
    }
    // The layout below takes its measures from the first card, so it needs at least one.
    if (count == 0) return;
    const Size card = strip->innerContainer()->children().front()->contentSize();
    const Size area = strip->contentSize();
    const float width = static_cast<float>(count) * card.width;
    if (width > area.width)
        return GameClientLibUtil::alignItemsWithAverage(strip, strip->innerContainer()->children().front(),
                                                        GameClientLibUtil::Direction::Vertically, 1, 0.0f);
    strip->setInnerSize(area);
    // Centres the row with its gaps: three cards of 200 in a strip of 800 leave 800 - 600 - 50 =
    // 150, so the first stands at 75, the next at 300 and 525, and the last ends at 725.
    const float left = std::floor((area.width - width - static_cast<float>(count - 1) * CARD_GAP) / 2);
    float x = left;
    for (Node* item : strip->innerContainer()->children()) {
        item->setAnchorPoint({0, 0});
        item->setPosition({x, area.height - card.height});
        x += card.width + CARD_GAP;
    }
}

void AchievementRewardListLayer::onInit() {
    setName(NAME);
    loadRoot(RESOURCE_FILENAME);
    child<Widget>("close_btn")->onClick({this, [this] { onClose(); }});
    auto* list = child<ListView>("box_list");
    // The item cell and the box row are separate templates, since each row gets its own number of
    // cells.
    const LayoutTemplate itemTemplate = takeTemplate(child("item_cell"));
    const LayoutTemplate rowTemplate = takeTemplate(child("box_row"));
    for (const AchievementBoxRecord& box : QxApiRequest::achievements().achievementBoxReward) {
        // Opened boxes are left out, so the list can end up empty, which fitRows allows for.
        if (box.IsOpened) continue;
        Node* row = list->addItem(rowTemplate.make());
        seek<Text>(row, "point_text")->setText(std::to_string(box.ReqPoint));
        Node* strip = seek<Node>(row, "item_strip");
        for (const AchievementPackageItem& item : box.PackageItems) {
            Node* cell = itemTemplate.make();
            const RewardIcon reward = GameClientLibUtil::getPackagesIconAndName(item.Type, item.Id, item.Name);
            seek<ImageView>(cell, "icon_img")->setPicture(reward.img);
            seek<Text>(cell, "count_text")->setText(std::to_string(item.Count));
            strip->addChild(cell);
        }
        seek<Widget>(row, "reward_btn")->setEnabled(true);
    }
    // Has to follow the loop, because the height is worked out from the number of rows in the
    // list.
    fitRows(rowTemplate.size().height);
}

// The user centre below, of nearly this size, hides its panel meanwhile, so that one frame shows.
void AchievementRewardListLayer::onEnter() {
    // The cast gives null when no user centre is in the running scene, and the dialog then simply
    // opens by itself.
    if (auto* centre = dynamic_cast<UserInfoLayer*>(theDirector->runningScene()->childByName(UserInfoLayer::NAME)))
        centre->yieldPanel("bg_img", this);
    showEnterAnimation(_rootNode);
}

// The dialog holds every box still to open in whole rows, up to the four of its layout; past them the list
// scrolls. With every box opened it keeps one row's room.
void AchievementRewardListLayer::fitRows(float rowHeight) {
    auto* list = child<ListView>("box_list");
    // An empty list counts as one row, so the fit is never asked for zero rows.
    RowsFit(child("bg_img"), list).fit(std::max<std::size_t>(list->items().size(), 1), rowHeight);
}

}  // namespace qx
