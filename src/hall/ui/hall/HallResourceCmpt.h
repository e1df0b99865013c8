// The currency bar: wealth, happy beans, VC and, where asked for, award tickets, each with the way to more of it,
// and the hint under VC when it has grown. It adopts a placeholder of its host's layout as its root.
#pragma once

#include "base/Callback.h"
#include "hall/ui/base/QxBaseNode.h"

#include <array>

namespace qx {

class Text;

class HallResourceCmpt : public QxBaseNode {
public:
    struct Options {
        bool hasTicket = false;
        // The balances shown take the last places, so that the bar keeps to the right.
        bool alignRight = false;
    };
    enum Kind { WEALTH, HPBEAN, GOLD, TICKET, KIND_COUNT };
    static constexpr double ANI_PAUSE = 4;
    static constexpr const char* GUIDE_NODE = "GuideNode";

    HallResourceCmpt(Node* placeholderNode, Options options);
    ~HallResourceCmpt() override;

    // While one is held the bars keep the balances they show, so that a prize being revealed, such as the wheel's
    // while it turns, is not told early by the bar; the last one to go fills every bar with the balances of then.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

    // From then on a click calls back with "wealth", "hpbean", "gold" or "ticket" instead of opening anything.
    void addClickEventListener(Callback<void(Kind)> callback) { _callback = std::move(callback); }

private:
    struct Entry {
        Node* panel = nullptr;
        Text* number = nullptr;
        Node* tenThousand = nullptr;
        Node* hundredMillion = nullptr;
        Node* add = nullptr;
    };

    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;
    void registEvent() override;

    void layoutPanels();
    void fill(Kind kind);
    void fillUpdated();
    void onGoldChanged(std::int64_t gold);
    void onPanelClicked(Kind kind);
    void startResidentAni();

    Options _options;
    std::array<Entry, KIND_COUNT> _entries;
    std::array<Vec2, KIND_COUNT> _places;
    std::optional<std::int64_t> _lastGold;
    Callback<void(Kind)> _callback;
    bool _missedUpdate = false;  // an update came while the bars were held
};

// The bubble under the VC balance after it has grown; it leads to the shop and goes by itself. The lobby's broadcast
// banner, which runs under the bar where the bubble hangs, steps aside while it rests and comes back after it.
class VcGuideNode : public QxBaseNode {
public:
    static constexpr double LIFE_SECONDS = 30;
    static constexpr const char* BANNER = "trumpet_panel";

    VcGuideNode();

private:
    void onLinkBtnCallBack() override;
    void onEnter() override;
    void onExit() override;

    Weak<Node> _banner;  // the banner that this bubble hid, shown again when it goes
};

}  // namespace qx
