// The host's configuration: the settings by id, the data folders and the accounts remembered on the device.
// It holds no state of its own, so the lobby's configuration manager simply derives from it.
#pragma once

#include "base/Singleton.h"
#include "host/LoginData.h"

#include <vector>

namespace qx {

class ConfigStore {
public:
    int GetAppId() const;
    int GetGameId() const;
    std::string GetAppName() const;
    AppClientType GetAppType() const;
    Platform GetPlatform() const;
    std::string GetChannel() const;
    bool IsOnlyGame() const { return GetBoolConfig(CONFIG_BOOL_ONLY_GAME); }
    bool IsAppVerified() const;

    bool GetBoolConfig(ConfigBoolValues id) const;
    // From then on GetBoolConfig answers this for the current user.
    void WriteUserBoolConfig(ConfigBoolValues id, bool value);
    unsigned GetUInt32Config(ConfigUInt32Values id) const;
    bool HasSwitchOption(SwitchOption option) const;
    bool HasSwitchOption2(SwitchOption2 option) const;

    std::string GetUrl(ConfigUrlIndex index) const;
    // Puts the web services' address, the setting "urls.base", in place of "$base$".
    std::string expandUrl(std::string_view url) const;

    // Both end in a separator.
    std::string GetDataDir() const;
    std::string GetCurrentUserDir() const;

    // The latest login comes first.
    std::vector<SavedAccount> GetAccountList() const;
    std::optional<SavedAccount> GetLastLoginAccount() const;
    std::optional<SavedAccount> GetLastLoginAccountByType(LoginType type) const;
    std::optional<SavedAccount> FindAccount(UserId userId) const;
    // By user name, or by the user id in digits.
    std::optional<SavedAccount> FindAccount(std::string_view key) const;
    void SaveAccount(const SavedAccount& account);
    void RemoveAccount(UserId userId);
    void UpdateAccountOauthToken(UserId userId, std::string token, UnixTime expireTime, std::string refreshToken);

    // A value that proves who the user is, such as the guest serial, by its key of the key-value store. It is kept
    // sealed; one that an older install left in clear is still read, and sealed on that first read.
    std::string GetSecret(std::string_view key) const;
    // An empty value forgets the secret.
    void SetSecret(std::string_view key, std::string_view value);
};

inline Singleton<ConfigStore> theConfigStore;

}  // namespace qx
