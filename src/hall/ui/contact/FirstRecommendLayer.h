// The greeting of the friends page's first opening on the device: a grid of recommended players to add at once, look
// at, or exchange for another batch.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/config/HallRecords.h"
#include "hall/ui/base/DialogBase.h"

namespace qx {

class ListView;

class FirstRecommendLayer : public DialogBase {
public:
    static constexpr const char* NAME = "layerFirstRecommend";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/Contact/layerFirstRecommend.csb";
    static constexpr int RecommendCnt = 6;
    static constexpr int ROWS = 3;
    static constexpr int CELLS_PER_ROW = 3;

    FirstRecommendLayer() : DialogBase(RESOURCE_FILENAME) {}
    void onClose() override { dismiss(); }

private:
    void onInit() override { setName(NAME); }
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;
    void onAnswer();
    void drawGrid();
    void changeBatch();
    void addAll();

    ListView* _list = nullptr;
    LayoutTemplate _row;
    std::vector<RecommendedUser> _people;
};

}  // namespace qx
