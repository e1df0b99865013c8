/*
 * Adapts the account's real-name form to the raise: it also hears the older service's answer, and
 * a verified identity leads to the commitment letter.
 */
#include "hall/ui/shop/rechargeLimit/CertificationLayer.h"

#include "engine/Director.h"
#include "hall/core/QxApiResult.h"
#include "hall/core/WebEvents.h"
#include "hall/ui/shop/rechargeLimit/CommitmentLetterLayer.h"

namespace qx::rechargeLimit {

void CertificationLayer::registEvent() {
    qx::CertificationLayer::registEvent();
    // The older service's identity check answers in its own form.
    listen(HallEventType::EVENT_API_SECURITY, [this](bool ok, const QxApiResult& answer) {
        // An answer with a message shows that text; a failed call, or a refusal without one, ends
        // in showNoAnswer.
        if (ok && answer.IsSuccess) return onVerified();
        if (ok && !answer.Message.empty()) return showToast(answer.Message);
        showNoAnswer();
    });
}

void CertificationLayer::onVerified() {
    theDirector->runningScene()->addChild(
        create<CommitmentLetterLayer>(_remainingLimit, enteredNumber(), enteredName()));
    removeFromParent();
}

}  // namespace qx::rechargeLimit
