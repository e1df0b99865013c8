// The broadcast banner of the lobby's main page: every scrolling broadcast in turn rises into the strip, rests and
// scrolls out to the left, and goes into the lobby's broadcast log. A tap opens the broadcast box.
#pragma once

#include "hall/config/HallRecords.h"
#include "hall/ui/base/QxBaseNode.h"
#include "host/Codes.h"

#include <deque>
#include <vector>

namespace qx {

// Every broadcast that the banner took in this login, oldest first, which the broadcast box shows again.
struct PlazaMessageLogRecord {
    std::vector<PlazaMessageLogEntry> plazaMessageLog;
};

class TrumpetLayer : public QxBaseNode {
public:
    static PlazaMessageLogRecord& messageLog();
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/trumpet_layer.csb";
    static constexpr double RISE_SECONDS = 0.6;
    static constexpr double REST_SECONDS = 1.5;
    static constexpr float SCROLL_SPEED = 100;  // points a second

    TrumpetLayer() : QxBaseNode(RESOURCE_FILENAME) { setName("TrumpetLayer"); }

    // The markup of a line: the text as it stands, however many markup characters it holds.
    static std::string lineMarkup(std::string_view text, float fontSize);
    bool isPlaying() const { return _playing; }

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;
    void onParentResized() override;
    void fitHolder();
    void registEvent() override;

    void onMessage(MsgType type, unsigned flags, const std::string& text);
    void playNext(Node* previous);

    Node* _strip = nullptr;
    Vec2 _linePosition;
    Vec2 _lineAnchor;
    float _fontSize = 0;
    std::deque<PlazaMessageLogEntry> _queue;
    bool _playing = false;
};

}  // namespace qx
