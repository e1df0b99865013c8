// The developer's log file: a day's entries are kept, an older file is started afresh, and lines split at "[".
#include "base/Clock.h"
#include "dravelune/views/Debug.h"
#include "engine/FileUtils.h"
#include "support/BaseTest.h"

namespace qx::game {
namespace {

class DebugLogTest : public BaseTest {
protected:
    Path file() const { return Path(theFileUtils->writablePath()) / DebugLog::FILE_NAME; }

    Installed<FileUtils> files{theFileUtils};
};

TEST_F(DebugLogTest, ADayOldFileIsStartedAfreshAndAYoungerOneKept) {
    const std::int64_t now = theClock->now();
    const std::string young = fmt::format("time:x {}&&&&&&a[b]c&&&&&&d", now - DebugLog::MAX_AGE + 1);
    writeFile(file(), young);
    DebugLog log;
    log.initFile();
    EXPECT_EQ(log.getLog(), (std::vector<std::string>{young.substr(0, young.find('&')), "a", "      [b]c", "d"}));

    writeFile(file(), fmt::format("time:x {}&&&&&&old", now - DebugLog::MAX_AGE));
    log.initFile();
    ASSERT_EQ(log.getLog().size(), 1u);
    EXPECT_TRUE(log.getLog()[0].ends_with(" " + std::to_string(now)));
    EXPECT_EQ(readFile(file()), log.getLog()[0]);

    writeFile(file(), "no header");
    DebugLog undated;
    undated.record("read nothing before initFile");
    undated.initFile();
    EXPECT_TRUE(undated.getLog()[0].starts_with("time:"));
    writeFile(file(), undated.getLog()[0] + "&&&&&&more");
    undated.record("");
    EXPECT_EQ(undated.getLog().back(), "more");
}

}  // namespace
}  // namespace qx::game
