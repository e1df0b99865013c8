/*
 * Plays broadcasts one at a time through a strip of the layout. onMessage filters an arrival,
 * queues and logs it, and calls playNext if nothing is playing; the last action of each line calls
 * playNext again, so the chain feeds itself until the queue is empty. _playing keeps a second
 * chain from starting beside it.
 */
#include "hall/ui/broadcast/TrumpetLayer.h"

#include "base/Text.h"
#include "engine/Action.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/PopUpRoutes.h"

namespace qx {

using namespace HallEventType;

PlazaMessageLogRecord& TrumpetLayer::messageLog() { return theHallDataMgr->perLogin<PlazaMessageLogRecord>(); }

std::string TrumpetLayer::lineMarkup(std::string_view text, float fontSize) {
    return format(R"(<font color="#FFFFFF" size="{}"> {} </font>)", fontSize, text::escapeMarkup(text));
}

void TrumpetLayer::onMemberAsigned() {
    _strip = child("showPanel");
    auto* line = child<Text>("trumpet_context");
    // Copied before the strip is emptied below, because playNext builds each new label from these
    // values.
    _linePosition = line->position();
    _lineAnchor = line->anchorPoint();
    _fontSize = line->style().size;
    _strip->removeAllChildren();
    _strip->setTouchEnabled(true);
}

void TrumpetLayer::onEnter() {
    QxBaseNode::onEnter();
    fitHolder();
}

void TrumpetLayer::onParentResized() { fitHolder(); }

// The page decides how wide the banner is by the place that it gives it.
void TrumpetLayer::fitHolder() {
    if (!parent() || !_rootNode) return;
    _rootNode->setContentSize({parent()->contentSize().width, _rootNode->contentSize().height});
}

void TrumpetLayer::onLinkBtnCallBack() {
    onClick("edit_btn", [] { ROUTE_PLAZA_MESSAGE.open(); });
    // The cast is unchecked, so showPanel has to be a Widget in the layout.
    onClick(static_cast<Widget*>(_strip), [] { ROUTE_PLAZA_MESSAGE.open(); });
}

void TrumpetLayer::registEvent() {
    listen(EVENT_PLAZA_MESSAGE,
           [this](MsgType type, unsigned flags, const std::string& text) { onMessage(type, flags, text); });
}

void TrumpetLayer::onMessage(MsgType type, unsigned flags, const std::string& text) {
    if ((flags & MSG_FLAG_SHOW_CHANNEL) != 0 || (flags & MSG_FLAG_SHOW_SCROLLER) == 0) return;
    const PlazaMessageLogEntry entry{type, text};
    _queue.push_back(entry);
    // Logged on arrival rather than when played, so the broadcast box also lists lines that still
    // wait here.
    messageLog().plazaMessageLog.push_back(entry);
    if (!_playing) playNext(nullptr);
}

void TrumpetLayer::playNext(Node* previous) {
    if (_queue.empty()) {
        _strip->removeAllChildren();
        _playing = false;
        return;
    }
    const PlazaMessageLogEntry entry = _queue.front();
    _queue.pop_front();
    const Size strip = _strip->contentSize();
    auto* line = _strip->add<Node>();
    line->setContentSize(strip);
    line->setAnchorPoint({0, 0});
    line->setPosition(0, -strip.height);
    auto* label = line->add<RichText>(lineMarkup(entry.context, _fontSize));
    label->setAnchorPoint(_lineAnchor);
    label->setPosition(_linePosition);
    // The label's right edge within the line: at x 10, 300 wide and anchored at 0, it is 310.
    // Moving the line to -310 brings that edge to the strip's left side in 3.1 seconds; a longer
    // text takes longer at the same speed.
    const float labelEnd = _linePosition.x + label->contentSize().width * (1 - _lineAnchor.x);
    const float distance = labelEnd;
    if (previous) previous->runAction(act::moveTo(RISE_SECONDS, {previous->position().x, strip.height}));
    _playing = true;
    line->runAction(act::sequence({act::moveTo(RISE_SECONDS, {0, 0}), act::delay(REST_SECONDS),
                                   act::moveTo(distance / SCROLL_SPEED, {-labelEnd, 0}),
                                   act::call(this, [this, line] { playNext(line); })}));
}

}  // namespace qx
