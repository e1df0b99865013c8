// Secrets kept on the device: never in clear, and those that an older install left in clear are sealed.
#include "SessionFixture.h"

#include "base/Files.h"
#include "engine/KeyValueStore.h"

namespace qx {

namespace {

constexpr std::string_view SERIAL_KEY = "guestSerial";
constexpr std::string_view SERIAL = "1000042-9f3ab2c4d5e6f708";

bool onDisk(std::string_view text) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(thePaths->data))
        if (entry.is_regular_file() && readFile(entry.path()).value_or("").find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST_F(SessionTest, aSecretIsSealedAndReadBack) {
    theConfigStore->SetSecret(SERIAL_KEY, SERIAL);
    EXPECT_FALSE(theUserDefault->has(SERIAL_KEY));
    EXPECT_FALSE(onDisk(SERIAL));
    const KeyValueStore reopened(thePaths->data / "protected.bin", thePaths->data / "install.key");
    EXPECT_EQ(reopened.get(SERIAL_KEY).asString(), SERIAL);
    EXPECT_EQ(theConfigStore->GetSecret(SERIAL_KEY), SERIAL);

    theConfigStore->SetSecret(SERIAL_KEY, "");
    EXPECT_EQ(theConfigStore->GetSecret(SERIAL_KEY), "");
}

TEST_F(SessionTest, aSecretLeftInClearIsStillReadAndThenSealed) {
    theUserDefault->set(SERIAL_KEY, std::string(SERIAL));
    ASSERT_TRUE(onDisk(SERIAL));
    EXPECT_EQ(theConfigStore->GetSecret(SERIAL_KEY), SERIAL);
    EXPECT_FALSE(theUserDefault->has(SERIAL_KEY));
    EXPECT_FALSE(onDisk(SERIAL));
    EXPECT_EQ(theConfigStore->GetSecret(SERIAL_KEY), SERIAL);
}

// The accounts hold the guest serial and the tokens, which log in by themselves.
TEST_F(SessionTest, savedAccountsHoldNothingInClear) {
    const UserId guest = newGuest();
    loginAsGuest(guest);
    const auto saved = theConfigStore->GetLastLoginAccount();
    ASSERT_TRUE(saved);
    EXPECT_FALSE(onDisk(saved->serialId));
    EXPECT_FALSE(onDisk(saved->oauthToken));
    EXPECT_FALSE(onDisk(saved->refreshOauthToken));
}

}  // namespace qx
