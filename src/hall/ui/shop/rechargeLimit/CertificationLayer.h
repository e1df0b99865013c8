// The real-name step of a monthly limit's raise: the account's real-name form, which hands the verified name and
// number on to the guardian's letter.
#pragma once

#include "hall/ui/usercentre/CertificationLayer.h"

#include <cstdint>

namespace qx::rechargeLimit {

class CertificationLayer : public qx::CertificationLayer {
public:
    explicit CertificationLayer(std::int64_t remainingLimit) : _remainingLimit(remainingLimit) {}

private:
    void registEvent() override;
    void onVerified() override;

    std::int64_t _remainingLimit = 0;
};

}  // namespace qx::rechargeLimit
