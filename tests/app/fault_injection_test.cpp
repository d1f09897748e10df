// Every operation of the program that writes files, with each of its writes and renames failed
// in turn (and a full disk, and failing deletes): every file is left exactly as before or
// exactly as intended, no draw stored before is lost, and the window says the operation failed.
// The draw store and the registration are tested so without the program, each a transaction of
// its own (tests/history/draw_store_test.cpp, tests/prediction/record_registration_test.cpp).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "fixture.hpp"
#include "shell/config_files.hpp"
#include "shell/short_explanation.hpp"
#include "shell/text_format.hpp"

using namespace testing_support;
using shell::Game;

namespace {

// Every file below the two candidate program folders, by its path there; a temporary file left
// behind by a failed write shows up here too.
using Files = std::map<std::string, std::string>;

Files snapshot(TestDrive& t) {
    Files files;
    auto const top = t.root / "Program Files (x86)";
    for (auto const& entry : std::filesystem::recursive_directory_iterator(top))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), top).string()] = t.read(
                "C:\\Program Files (x86)\\" + std::filesystem::relative(entry.path(), top).string());
    return files;
}

std::optional<std::string> file_in(Files const& files, std::string const& name) {
    auto it = files.find(name);
    return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::string const kFolder = "NUMYOSO/";
std::string const kBackup = "LOTOTMP/";

struct Operation {
    char const* name;
    int writes;    // the writes (whole files, records, copies) the operation makes
    int renames;   // the renames that end its whole-file writes and copies
    bool deletes;  // whether it deletes files
    std::function<void(TestDrive&)> lay_out;
    std::function<void(app::Program&)> prepare;  // the steps before the operation; may not write
    std::function<void(app::Program&)> act;
    // What the window says after the operation, and what it says when it failed; empty when
    // no window is left to say it (END) or none reports it (start-up).
    std::function<std::string(app::Program&)> shown = [](app::Program&) { return std::string(); };
    std::string failure_shown{};
    // Backup files and the install file each mirrors: intended is a copy of that file as it
    // is after the operation, whatever became of it.
    std::map<std::string, std::string> mirrors{};
};

struct Outcome {
    Files before, after;
    std::string shown;
};

Outcome run(Operation const& op, platform::FaultPlan plan) {
    TestDrive t(std::string("faults-") + op.name);
    op.lay_out(t);
    app::Program p(t.options());
    op.prepare(p);
    Outcome out;
    out.before = snapshot(t);
    p.drive().set_faults(plan);
    op.act(p);
    p.drive().set_faults({});
    out.after = snapshot(t);
    out.shown = op.shown(p);
    return out;
}

int settings_count(Files const& files, Game g) {
    auto const bytes = file_in(files, kFolder + "LOTOPSW.dat");
    if (!bytes) return 0;
    return static_cast<int>(shell::text_value(shell::parse_settings(*bytes).entries[shell::profile(g).settings_draw_count]));
}

std::string record_at(std::optional<std::string> const& file, int d, std::size_t length) {
    std::size_t const at = static_cast<std::size_t>(d - 1) * length;
    return file && file->size() >= at + length ? file->substr(at, length) : std::string();
}

// The draws counted on disk before are still counted and hold what they held or what the
// operation meant them to hold; every counted draw is in its file; an update's draw copy goes
// only once the settings file counts its draws.
void expect_no_draw_lost(Outcome const& failed, Outcome const& reference) {
    for (Game g : shell::kGames) {
        auto const& game = shell::profile(g);
        SCOPED_TRACE(std::string(game.name));
        auto const length = static_cast<std::size_t>(game.record_length);
        std::string const draws = kFolder + std::string(game.draw_file);
        int const before = settings_count(failed.before, g);
        int const after = settings_count(failed.after, g);
        EXPECT_GE(after, before);
        auto const file = file_in(failed.after, draws);
        EXPECT_GE(file ? file->size() : 0, static_cast<std::size_t>(after) * length);
        for (int d = 1; d <= before; ++d) {
            std::string const now = record_at(file, d, length);
            EXPECT_TRUE(now == record_at(file_in(failed.before, draws), d, length) ||
                        now == record_at(file_in(reference.after, draws), d, length))
                << "draw " << d;
        }
        std::string const copy = kFolder + std::string(game.draw_copy);
        if (auto const held = file_in(failed.before, copy); held && !file_in(failed.after, copy)) {
            EXPECT_GE(after, static_cast<int>(held->size() / length)) << "a draw copy went before its count was saved";
        }
    }
}

void expect_before_or_intended(Operation const& op, Outcome const& failed, Outcome const& reference) {
    std::set<std::string> names;
    for (auto const* files : {&failed.before, &failed.after, &reference.after})
        for (auto const& [name, bytes] : *files) names.insert(name);
    for (auto const& name : names) {
        auto const now = file_in(failed.after, name);
        auto intended = file_in(reference.after, name);
        if (auto m = op.mirrors.find(name); m != op.mirrors.end()) intended = file_in(failed.after, m->second);
        EXPECT_TRUE(now == file_in(failed.before, name) || now == intended) << name << " is neither as before nor as intended";
    }
}

void check(Operation const& op) {
    SCOPED_TRACE(op.name);
    Outcome const reference = run(op, {});
    ASSERT_NE(reference.after, reference.before) << "the operation writes nothing";
    if (!op.failure_shown.empty()) {
        ASSERT_NE(reference.shown, op.failure_shown);
    }

    struct Fault {
        std::string what;
        platform::FaultPlan plan;
    };
    std::vector<Fault> faults;
    for (int n = 1; n <= op.writes; ++n) faults.push_back({"write " + std::to_string(n), {.fail_write_number = n}});
    for (int n = 1; n <= op.renames; ++n) faults.push_back({"rename " + std::to_string(n), {.fail_rename_number = n}});
    faults.push_back({"disk full", {.disk_full = true}});
    if (op.deletes) faults.push_back({"deletes", {.fail_delete = true}});

    for (auto const& fault : faults) {
        SCOPED_TRACE(fault.what);
        Outcome const failed = run(op, fault.plan);
        EXPECT_EQ(failed.before, reference.before);
        EXPECT_NE(failed.after, reference.after) << "the fault changed nothing";
        expect_before_or_intended(op, failed, reference);
        expect_no_draw_lost(failed, reference);
        if (!op.failure_shown.empty()) {
            EXPECT_EQ(failed.shown, op.failure_shown);
        }
    }

    // One more write or rename than counted fails nothing: the counts above are all there are.
    for (auto plan : {platform::FaultPlan{.fail_write_number = op.writes + 1},
                      platform::FaultPlan{.fail_rename_number = op.renames + 1}}) {
        Outcome const extra = run(op, plan);
        EXPECT_EQ(extra.after, reference.after);
        EXPECT_EQ(extra.shown, reference.shown);
    }
}

void click(app::Program& p, std::string_view form, std::string_view control) {
    p.runtime().user_click(*p.runtime().form(form).find_control(control));
}

void installed_with_draws(TestDrive& t) {
    t.install(default_settings(2, 3, 1));
    t.write(kInstall + "LotoDm.dat", record(1, "010203040506") + record(2, "020304050607"));
    t.write(kInstall + "LotoD6.dat",
            record(1, "01020304050607") + record(2, "02030405060708") + record(3, "03040506070809"));
    t.write(kInstall + "LotoD7.dat", record(1, "010203040506070809"));
}

TEST(FaultInjection, UpdateMergeAtStartUp) {
    check({.name = "merge",
           .writes = 2,
           .renames = 2,
           .deletes = true,
           .lay_out =
               [](TestDrive& t) {
                   installed_with_draws(t);
                   // An installer's update: LOTO6 counts five draws and brings its draw file.
                   t.write(kInstall + "LOTOPSW.lot", settings_bytes(default_settings(2, 5, 1)));
                   t.write(kInstall + "LotoD6.lot", t.read(kInstall + "LotoD6.dat") + record(4, "04050607080910") +
                                                        record(5, "05060708091011"));
               },
           .prepare = [](app::Program&) {},
           .act = [](app::Program& p) { p.start(); }});
}

TEST(FaultInjection, NameBoxEnter) {
    check({.name = "name",
           .writes = 1,
           .renames = 1,
           .deletes = false,
           .lay_out = installed_with_draws,
           .prepare =
               [](app::Program& p) {
                   p.start();
                   auto& rt = p.runtime();
                   click(p, "Form1", "Command4");
                   rt.user_click(rt.form("Form17").control<ui::TextBox>("Text1"));
                   rt.user_type("山田 太郎");
               },
           .act = [](app::Program& p) { p.runtime().user_key(ui::Key::Enter); },
           .shown = [](app::Program& p) { return p.runtime().form("Form17").control<ui::TextBox>("Text1").text(); },
           .failure_shown = std::string("保存できません")});
}

TEST(FaultInjection, End) {
    check({.name = "end",
           .writes = 6,
           .renames = 6,
           .deletes = true,
           .lay_out =
               [](TestDrive& t) {
                   installed_with_draws(t);
                   // An update taken over earlier leaves its copies for END to remove.
                   t.write(kInstall + "LOTOPSW.lot", settings_bytes(default_settings(2, 3, 1)));
                   t.write(kInstall + "LotoDm.lot", "");
               },
           .prepare =
               [](app::Program& p) {
                   p.start();
                   click(p, "Form1", "Command2");
                   p.runtime().user_move(p.runtime().form("Form9"), 300, 6000);
               },
           .act = [](app::Program& p) { click(p, "Form1", "Command3"); },
           .mirrors = {{kBackup + "LOTOPSW.lot", kFolder + "LOTOPSW.dat"},
                       {kBackup + "LotoDm.lot", kFolder + "LotoDm.dat"},
                       {kBackup + "LotoD6.lot", kFolder + "LotoD6.dat"},
                       {kBackup + "LotoD7.lot", kFolder + "LotoD7.dat"}}});
}

}  // namespace
