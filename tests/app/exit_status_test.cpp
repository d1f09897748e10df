// What an END could not write fails the scenario runner's run, also when the script starts the
// program again after it: the runner says it on standard error and ends with status 2.

#include <gtest/gtest.h>

#include <string>

#include "child_process.hpp"
#include "fixture.hpp"

using namespace testing_support;

TEST(ExitStatus, AnEndThatCouldNotWriteFailsTheRunnerEvenAfterARestart) {
    struct Case {
        char const* name;
        char const* script;
        int status;
    };
    Case const cases[] = {
        {"END that writes everything", "start\nclick Form1.Command3\nrestart\n", 0},
        {"END that cannot make its backup folder", "start\nclick Form1.Command3\n", 2},
        {"the same END, then a restart", "start\nclick Form1.Command3\nrestart\nexpect ended False\n", 2},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        TestDrive t("exit-status");
        t.install();
        // A file where the backup folder belongs: END cannot make the folder.
        if (c.status != 0) t.write("C:\\Program Files (x86)\\LOTOTMP", "in the way");
        Child runner = spawn({NUMYOSO_SCENARIO_RUNNER, "--drive-c", t.root.string()}, false);
        ASSERT_GT(runner.pid, 0);
        Ended const ended = finish(runner, c.script);
        EXPECT_EQ(ended.status, c.status) << ended.err;
        bool const said = ended.err.find("numyoso-scenario: 保存できませんでした：バックアップフォルダ：書けません\n") !=
                          std::string::npos;
        EXPECT_EQ(said, c.status != 0) << ended.err;
    }
}
