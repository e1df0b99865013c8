// The broadcast box: the newest broadcasts of the lobby's log and those that arrive while it is open, the count of
// big horns held, and a new broadcast sent for one horn.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/ui/base/DialogBase.h"
#include "host/Codes.h"

#include <set>

namespace qx {

class EditBox;
class ListView;

class PlazaMessageLayer : public DialogBase {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/plaza_message_layer.csb";
    static constexpr std::size_t SHOWN_LOG = 22;
    static constexpr int MAX_CHARACTERS = 90;
    static constexpr double MAX_WIDTH = 91;  // in two-byte characters
    static constexpr std::size_t SPLIT_LENGTH = 70;
    static constexpr int MAX_SHOWN_HORNS = 99;

    PlazaMessageLayer() : DialogBase(RESOURCE_FILENAME) { setName("PlazaMessageLayer"); }
    void onClose() override;

    // A text's width in two-byte characters: its bytes and characters added and halved.
    static double textWidth(std::string_view text);
    // A long horn broadcast, broken at its middle byte without cutting a character.
    static std::string brokenInTwo(std::string_view text);

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override { showEnterAnimation(child("message_bg_img")); }
    void onEnterTransitionFinish() override;
    void onKeyBack() override { runCloseAnimationAndRemove(_rootNode); }
    void onTouchEnded(const Touch&) override {}

    void addLine(MsgType type, const std::string& text);
    void showHorns();
    void send();
    void buyHorn();
    void onHornUpdate();
    void busy(bool shown);

    ListView* _list = nullptr;
    EditBox* _edit = nullptr;
    LayoutTemplate _row;
    std::optional<std::string> _lastSent;
    std::set<std::string> _systemTexts;
};

}  // namespace qx
