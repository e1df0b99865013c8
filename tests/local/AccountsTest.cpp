// The world's seeded accounts on a fresh ledger: made at the first use of the accounts, or a moment after the start
// when nothing uses them, once each, and at the ids they always had.
#include "base/Loop.h"
#include "local/Accounts.h"
#include "local/Ledger.h"
#include "local/World.h"
#include "support/BaseTest.h"

namespace qx {

namespace {

constexpr UserId FIRST_SEEDED = 400001;

}  // namespace

class AccountsTest : public BaseTest {
protected:
    Path ledgerFile() const { return thePaths->data / "server" / "ledger.db"; }

    std::size_t seededInLedger() const {
        std::size_t found = 0;
        for (std::size_t index = 0; index < local::theWorld->accounts.size(); ++index) {
            const auto user = local::theLedger->user(FIRST_SEEDED + static_cast<UserId>(index));
            if (user && user->account == local::theWorld->accounts[index].name) ++found;
        }
        return found;
    }

    Installed<local::World> world{local::theWorld, local::World::shipped()};
};

TEST_F(AccountsTest, aFreshLedgerHasItsSeededAccountsAtTheirFirstUseOrAMomentAfterTheStart) {
    ASSERT_FALSE(local::theWorld->accounts.empty());
    const std::string& first = local::theWorld->accounts.front().name;
    {
        // Used at once: a guest made first does not take a seeded account's place.
        Installed<local::Ledger> ledger{local::theLedger, ledgerFile()};
        Installed<local::Accounts> accounts{local::theAccounts};
        const UserId guest = local::theAccounts->createUser();
        EXPECT_EQ(local::theAccounts->findByName(first), FIRST_SEEDED);
        EXPECT_NE(guest, 0);
        EXPECT_NE(local::theAccounts->findByName(first), guest);
        EXPECT_EQ(seededInLedger(), local::theWorld->accounts.size());
    }
    std::filesystem::remove_all(thePaths->data / "server");
    {
        // Not used at all: the ledger holds them a moment after the start, and a later start adds none twice.
        Installed<local::Ledger> ledger{local::theLedger, ledgerFile()};
        Installed<local::Accounts> accounts{local::theAccounts};
        wait(1.5);
        EXPECT_EQ(seededInLedger(), local::theWorld->accounts.size());
    }
    {
        Installed<local::Ledger> ledger{local::theLedger, ledgerFile()};
        Installed<local::Accounts> accounts{local::theAccounts};
        EXPECT_EQ(local::theAccounts->findByName(first), FIRST_SEEDED);
        EXPECT_EQ(local::theLedger->db().number("SELECT count(*) FROM users WHERE account = ?", first), 1);
    }
}

}  // namespace qx
