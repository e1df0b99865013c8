// The daily sign-in reminder that a sign-in dialog offers where the channel has pushes: the push plan, whether the
// player has made his first choice, and the choice sent as the dialog closes.
#pragma once

#include <string>

namespace qx {

class Config;

class SignInReminder {
public:
    enum class Store { User, Plugin };  // the per-user store, or the plug-ins' one

    SignInReminder(int planId, std::string firstSubscribedKey, Store store)
        : _planId(planId), _firstSubscribedKey(std::move(firstSubscribedKey)), _store(store) {}

    bool isSupportPush() const;
    bool isPushSubscribed() const;
    bool isFristOpen() const;
    void recordFirstSubscribe() const;
    void subscribePush(bool subscribed) const;
    // A changed choice is sent, and a standing subscription once more; then the first choice counts as made.
    void sendChoice(bool choice) const;

private:
    Config& store() const;

    int _planId;
    std::string _firstSubscribedKey;
    Store _store;
};

}  // namespace qx
